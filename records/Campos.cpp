/*
 * Converts between the fixed-width byte fields of the record files and Qt text. The writers lay
 * text or numbers into blank-padded fields through the platform's ANSI conversion, and the readers
 * parse a number, the whole text, or a trimmed password back out. The password pair works on views
 * and writes straight into the caller's buffer, so trimming never makes a separate copy of the
 * secret.
 */
#include "records/Campos.h"

#include <algorithm>

#include "platform/model/Ansi.h"
#include "platform/model/NumeroTexto.h"

namespace registros {

QByteArray CampoTexto(const QString& texto, int ancho) {
    // The text is cut by characters before conversion and then padded, so "ab" at width 4 becomes
    // "ab" followed by two blanks.
    QByteArray bytes = plataforma::AAnsi(texto.left(ancho));
    if (bytes.size() < ancho) bytes.append(ancho - bytes.size(), ' ');
    return bytes;
}

QByteArray CampoNúmero(int n, int ancho) {
    return CampoTexto(plataforma::NúmeroTexto(n), ancho);
}

QByteArray CampoComodines(int n) {
    // Through CampoNúmero, 10 would be " 10" cut to " 1", so it alone is written bare.
    return n == 10 ? QByteArrayLiteral("10") : CampoNúmero(n, 2);
}

std::int32_t NúmeroDeCampo(QByteArrayView campo) {
    qsizetype i = 0;
    while (i < campo.size() && campo[i] == ' ') ++i;
    bool negativo = false;
    // The sign is consumed either way; only '-' makes the result negative, and a lone "-" yields
    // 0.
    if (i < campo.size() && (campo[i] == '-' || campo[i] == '+')) negativo = campo[i++] == '-';
    // The widest field holds twelve digits: the value stops growing well before it overflows.
    constexpr std::int32_t kTope = 100'000'000;
    std::int32_t valor = 0;
    for (; i < campo.size() && campo[i] >= '0' && campo[i] <= '9'; ++i) {
        // Once valor reaches kTope it stops growing, and valor*10+9 stays below 1,000,000,009, so
        // "999999999999" yields 100000000 without overflowing.
        if (valor < kTope) valor = std::min(valor * 10 + (campo[i] - '0'), kTope);
    }
    return negativo ? -valor : valor;
}

QString SinBlancos(const QString& texto) {
    const QStringView vista = VistaSinBlancos(texto);
    // When nothing was trimmed, the original string is returned instead of building a new one from
    // the view.
    return vista.size() == texto.size() ? texto : vista.toString();
}

QStringView VistaSinBlancos(QStringView texto) {
    qsizetype desde = 0;
    qsizetype hasta = texto.size();
    while (desde < hasta && texto[desde] == QLatin1Char(' ')) ++desde;
    while (hasta > desde && texto[hasta - 1] == QLatin1Char(' ')) --hasta;
    // An all-blank or empty text leaves desde equal to hasta, which gives an empty view.
    return texto.sliced(desde, hasta - desde);
}

void PonerSecreto(char* campo, int ancho, QStringView texto) {
    const QStringView clave = VistaSinBlancos(texto);
    for (int i = 0; i < ancho; ++i) {
        // Past the trimmed password the field is blank-filled; a character with no ANSI code
        // (negative) becomes '?'. For example, " ab " at width 4 gives "ab" and two blanks.
        const int código = i < clave.size() ? plataforma::CodigoAnsi(clave[i]) : ' ';
        campo[i] = static_cast<char>(código < 0 ? '?' : código);
    }
}

QString SecretoDeCampo(QByteArrayView campo) {
    qsizetype desde = 0;
    qsizetype hasta = campo.size();
    while (desde < hasta && campo[desde] == ' ') ++desde;
    while (hasta > desde && campo[hasta - 1] == ' ') --hasta;
    // The text is sized to exactly the trimmed length and filled in place, so it holds the
    // password's characters and nothing else.
    QString texto(hasta - desde, Qt::Uninitialized);
    for (qsizetype i = desde; i < hasta; ++i)
        texto[i - desde] = plataforma::CaracterAnsi(static_cast<unsigned char>(campo[i]));
    return texto;
}

QString TextoDeCampo(QByteArrayView campo) {
    // Unlike SecretoDeCampo, nothing is trimmed here.
    return plataforma::DeAnsi(campo.toByteArray());
}

}  // namespace registros
