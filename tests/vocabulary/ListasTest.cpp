/*
 * Checks the three built-in word lists: their size and empty slot zero, the letters, lengths and
 * uniqueness of the Spanish and English words, the form of each Spanish gloss, and the words
 * pinned at chosen positions. The helpers at the top strip and count accented vowels.
 * ProblemasDeGlosa turns a gloss into a list of named problems, so a failing gloss reports every
 * rule it breaks. TheGlossCheckCatchesBadGlosses tests that checker on hand-made samples, so
 * GlossesFollowTheRules can rely on it.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <map>
#include <set>

#include "vocabulary/Listas.h"

namespace {

using namespace vocabulario;

const QString kAcentos = QStringLiteral("ÁÉÍÓÚ");
// Letters a Spanish word may hold once its tildes are stripped; Ü is not among them.
const QString kTeclado = QStringLiteral("BCDFGHJKLMNÑPQRSTVWXYZAEIOU");

QString SinTildes(QString w) {
    const QString llanas = QStringLiteral("AEIOU");
    // Replaces by index, so kAcentos[i] becomes llanas[i] and 'Á' turns into 'A'; the two strings
    // must keep the same length and order.
    for (int i = 0; i < kAcentos.size(); ++i) w.replace(kAcentos[i], llanas[i]);
    return w;
}

int Tildes(const QString& w) {
    int n = 0;
    // Counts only the five accented vowels in kAcentos.
    for (QChar c : w) n += kAcentos.contains(c) ? 1 : 0;
    return n;
}

// Every problem of a gloss, as short texts; none for a good one.
QStringList ProblemasDeGlosa(const QString& g) {
    static const QString kMinúsculas = QStringLiteral("abcdefghijklmnopqrstuvwxyzñáéíóúü");
    static const QString kMayúsculas = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZÑÁÉÍÓÚÜ");
    static const QString kSignos = QStringLiteral(" ,().¡!");
    QStringList p;
    // The allowed length is 3 to 54 characters, so 'Ca', with 2, fails.
    if (g.size() < 3 || g.size() > 54) p << QStringLiteral("length");
    for (QChar c : g) {
        if (!kMinúsculas.contains(c) && !kMayúsculas.contains(c) && !kSignos.contains(c)) {
            p << QStringLiteral("character ") + c;
        }
    }
    QString cuerpo = g;
    // Only a leading marker is skipped before the capital check, so '(To) Leer' checks 'L', while
    // '(To)Ir', with no space, keeps '(' first and fails as 'capital'.
    for (const QString& prefijo : {QStringLiteral("(To) "), QStringLiteral("(The) ")}) {
        if (g.startsWith(prefijo)) cuerpo = g.mid(prefijo.size());
    }
    if (cuerpo.isEmpty() || !kMayúsculas.contains(cuerpo[0])) p << QStringLiteral("capital");
    if (g.endsWith('.') || g.endsWith(' ') || g.startsWith(' ')) p << QStringLiteral("ends");
    QString resto = g;
    resto.remove(QStringLiteral("(EE.UU.)"));
    // Removes the '(EE.UU.)' tag and any 'etc.' at the start or after a space, so those dots do
    // not count as a full stop.
    resto.remove(QRegularExpression(QStringLiteral("(^|\\s)etc\\.")));
    if (resto.contains('.')) p << QStringLiteral("full stop");
    // Flags a comma with no space after it, a space before a comma, a leading comma or a trailing
    // comma, as in 'Casa,perro'.
    if (g.contains(QRegularExpression(QStringLiteral(",(?! )|\\s,|^,|,\\s*$"))))
        p << QStringLiteral("comma");
    if (g.indexOf(QStringLiteral("(To)"), 1) >= 0) p << QStringLiteral("(To) inside");
    if (g.indexOf(QStringLiteral("(The)"), 1) >= 0) p << QStringLiteral("(The) inside");
    const auto verbos = g.count(QStringLiteral("(to)"));
    // Each lower-case verb marker must come as ', (to) ', and there may be one at most: 'Casa (to)
    // vivir' has one marker but no ', (to) ', so it fails.
    if (verbos != g.count(QStringLiteral(", (to) ")) || verbos > 1) p << QStringLiteral("(to)");
    // A gloss that opens with '(To) ' may not also hold a later '(to)', as in '(To) Ir, (to)
    // venir'.
    if (verbos > 0 && g.startsWith(QStringLiteral("(To) "))) p << QStringLiteral("both markers");
    int nivel = 0;
    for (QChar c : g) {
        nivel += c == '(' ? 1 : c == ')' ? -1 : 0;
        // Depth is checked at each character, so nesting like '((x))' or a ')' before its '(' is
        // flagged, and the same problem may be added more than once.
        if (nivel < 0 || nivel > 1) p << QStringLiteral("parentheses");
    }
    // An unclosed group such as 'Perro (RU' ends at depth 1; an empty '()' is rejected as well.
    if (nivel != 0 || g.contains(QStringLiteral("()"))) p << QStringLiteral("parentheses");
    if (g.count(QChar(u'¡')) != g.count(QChar(u'!'))) p << QStringLiteral("¡!");
    return p;
}

TEST(ListasTest, EveryPositionHoldsAnEntryAndPositionZeroNone) {
    for (const auto* lista : {&ListaCastel(), &ListaInglés(), &ListaEspañol()}) {
        // 4001 slots: slot 0 plus positions 1 to 4000.
        ASSERT_EQ(lista->size(), 4001u);
        EXPECT_TRUE((*lista)[0].isEmpty());
        for (int i = 1; i <= 4000; ++i) EXPECT_FALSE((*lista)[i].isEmpty()) << i;
    }
}

TEST(ListasTest, SpanishWordsFollowTheRules) {
    // Four to ten capitals, Ñ and the accented vowels included; Ü is not accepted.
    const QRegularExpression forma(QStringLiteral("^[A-ZÑÁÉÍÓÚ]{4,10}$"));
    std::set<QString> vistas;
    std::map<int, int> porLongitud;
    for (int i = 1; i <= 4000; ++i) {
        const QString& w = ListaCastel()[i];
        EXPECT_TRUE(forma.match(w).hasMatch()) << i << ' ' << w.toStdString();
        EXPECT_LE(Tildes(w), 1) << w.toStdString();
        // set::insert sets .second to false for a word already seen, and that reports the
        // duplicate.
        EXPECT_TRUE(vistas.insert(w).second) << "twice: " << w.toStdString();
        EXPECT_TRUE(SinTildes(w).contains(QRegularExpression(QStringLiteral("[AEIOU]"))))
            << w.toStdString();
        for (QChar c : SinTildes(w)) EXPECT_TRUE(kTeclado.contains(c)) << w.toStdString();
        ++porLongitud[static_cast<int>(w.size())];
    }
    // The per-length counts add up to 4000, so changing the length of any word breaks this check.
    EXPECT_EQ(porLongitud,
              (std::map<int, int>{
                  {4, 539}, {5, 767}, {6, 737}, {7, 723}, {8, 602}, {9, 403}, {10, 229}}));
}

TEST(ListasTest, EnglishWordsFollowTheRules) {
    const QRegularExpression forma(QStringLiteral("^[A-Z]{4,10}$"));
    std::set<QString> vistas;
    std::set<QChar> letras;
    std::map<int, int> porLongitud;
    for (int i = 1; i <= 4000; ++i) {
        const QString& w = ListaInglés()[i];
        EXPECT_TRUE(forma.match(w).hasMatch()) << i << ' ' << w.toStdString();
        EXPECT_TRUE(vistas.insert(w).second) << "twice: " << w.toStdString();
        for (QChar c : w) letras.insert(c);
        ++porLongitud[static_cast<int>(w.size())];
    }
    // Every letter from A to Z must appear somewhere in the English list.
    EXPECT_EQ(letras.size(), 26u);
    EXPECT_EQ(porLongitud,
              (std::map<int, int>{
                  {4, 595}, {5, 692}, {6, 761}, {7, 698}, {8, 548}, {9, 453}, {10, 253}}));
}

TEST(ListasTest, GlossesFollowTheRules) {
    std::map<QString, int> usos;
    for (int i = 1; i <= 4000; ++i) {
        const QString& g = ListaEspañol()[i];
        EXPECT_EQ(ProblemasDeGlosa(g), QStringList()) << i << ' ' << g.toStdString();
        ++usos[g];
    }
    // The same gloss may stand at no more than four positions.
    for (const auto& [g, n] : usos) EXPECT_LE(n, 4) << g.toStdString();
}

TEST(ListasTest, TheGlossCheckCatchesBadGlosses) {
    for (const char* mala :
         {"Casa.", "casa", "Ca", "Casa,perro", "Casa (to) vivir", "(To) Ir, (to) venir",
          "Perro (RU", "Gato #1", "Casa, (to) Vivir ", "(To)Ir"}) {
        EXPECT_FALSE(ProblemasDeGlosa(QString::fromUtf8(mala)).isEmpty()) << mala;
    }
    for (const char* buena :
         {"Aeropuerto", "(To) Leer, estudiar", "Película, (to) filmar", "Ascensor (EE.UU.)",
          "Billetero (RU), monedero (EE.UU.)", "(The) Prensa, (to) presionar, apretar",
          "Bien, ¡vaya!, (to) brotar", "Árbol de Mayo", "Cosas, etc"}) {
        EXPECT_EQ(ProblemasDeGlosa(QString::fromUtf8(buena)), QStringList()) << buena;
    }
}

TEST(ListasTest, TellingRowsStandAtTheirPositions) {
    // An English word and its gloss share a position, so each pair is checked at one index in both
    // lists.
    const std::map<int, std::pair<const char*, const char*>> inglés = {
        {1, {"AIRPORT", "Aeropuerto"}},
        {2, {"BOSS", "Jefe"}},
        {3, {"BROCHURE", "Folleto"}},
        {6, {"CENTRE", "Centro, (to) centrar (deporte)"}},
        {7, {"CLUB", "Club, discoteca, palo de golf, porra"}},
        {18, {"FILM", "Película, (to) filmar"}},
        {34, {"LISTEN", "(To) Escuchar"}},
        {69, {"AEROPLANE", "Avión"}},
        {180, {"ELEVATOR", "Ascensor (EE.UU.)"}},
        {188, {"LIFT", "Ascensor (RU)"}},
        {2515, {"PENGUIN", "Pingüino"}},
        {4000, {"PLIGHT", "Mala situación, crisis"}},
    };
    for (const auto& [pos, fila] : inglés) {
        EXPECT_EQ(ListaInglés()[pos], QString::fromUtf8(fila.first)) << pos;
        EXPECT_EQ(ListaEspañol()[pos], QString::fromUtf8(fila.second)) << pos;
    }
    const std::map<int, const char*> castellano = {
        {1, "PANADERO"}, {2, "PERIQUITO"}, {3, "ACIERTO"},     {7, "TELEVISIÓN"},
        {9, "PAPÁ"},     {22, "NIÑA"},     {143, "ÑOÑO"},      {317, "CIGUEÑA"},
        {552, "ÁGUILA"}, {1131, "ÑANDÚ"},  {4000, "FALSILLA"},
    };
    for (const auto& [pos, palabra] : castellano)
        EXPECT_EQ(ListaCastel()[pos], QString::fromUtf8(palabra)) << pos;
}

}  // namespace
