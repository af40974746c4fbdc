#include "game/frmNivel.h"

#include "game/Diseno.h"
#include "game/Programa.h"
#include "platform/model/NumeroTexto.h"

namespace juego {

namespace c = plataforma::colores;

struct frmNivel::TextosNivel {
    const char16_t* frase;  // Tiluk's speech line
    const char16_t* párrafo;
};

frmNivel::frmNivel(Programa& programa)
    : Form(programa.servicios, QStringLiteral("frmNivel")), p_(programa) {
    cmdAceptar.Click = [this] { cmdAceptar_Click(); };
}

void frmNivel::Design() {
    Caption = QStringLiteral("Nivel");
    ClientWidth = 8475;
    ClientHeight = 4590;
    Left = 45;
    Top = 3930;
    BackColor = kNaranjaClaro;
    Picture = plataforma::ArtPicture(QStringLiteral("nivel.png"));
    Rótulo(Label1, 450, 390, 3375, 885, {}, {QStringLiteral("Arial"), 36, true}, c::Blanco,
           kAzulOscuro, plataforma::Alignment::Center);
    Label1.Bordered = true;
    Picture1.Move(6300, 1140, 1575, 2565);
    Picture1.AutoSize = true;
    Picture1.SetPicture(plataforma::ArtPicture(QStringLiteral("nivelPicture1.png")));
    Picture1.BackColor = kNaranjaClaro;
    Picture1.Visible = true;
    Shape3.Move(5940, 60, 2235, 945);
    Shape3.Outline = plataforma::Shape::Form::Oval;
    Shape3.Filled = true;
    Shape3.FillColor = kVerde;
    Shape3.BorderColor = c::AmarilloOscuro;
    Shape3.BorderWidth = 3;
    Rótulo(Label4, 6240, 360, 1755, 435, {}, {}, c::Negro, kVerde, plataforma::Alignment::Center);
    Shape1.Move(330, 1650, 5655, 1755);
    Shape1.Outline = plataforma::Shape::Form::RoundedRectangle;
    Shape1.Filled = true;
    Shape1.FillColor = kVerde;
    Shape1.BorderColor = kVerdeMarco;
    Shape1.BorderWidth = 5;
    Rótulo(Label2, 630, 1800, 5175, 1545, {}, {QStringLiteral("MS Sans Serif"), 12, true}, c::Negro,
           kVerde);
    const QString letras = QStringLiteral("TILUK");
    for (int i = 1; i <= 5; ++i) {
        const bool extremo = i == 1 || i == 5;
        Shape2[i].Move(4560 + 720 * (i - 1), 3780, 585, 705);
        Shape2[i].Outline = plataforma::Shape::Form::RoundedRectangle;
        Shape2[i].Filled = true;
        Shape2[i].FillColor = kVerde;
        Shape2[i].BorderColor = kVerdeMarco;
        Rótulo(Label3[i], 4620 + 720 * (i - 1), extremo ? 3810 : 3960, 495, extremo ? 525 : 465,
               letras.mid(i - 1, 1), {QStringLiteral("Courier New"), extremo ? 30.0 : 21.75, true},
               c::Rojo, kVerde, plataforma::Alignment::Center);
    }
    BotónAceptar(cmdAceptar, shpAceptar, 1560, 3900);
}

void frmNivel::Form_Load() {
    const auto nivel = p_.Tiluk.NúmNivel;
    Caption = QStringLiteral("Nivel") + plataforma::NúmeroTexto(nivel);
    Label1.Caption = Caption;
    switch (p_.Tiluk.Modo) {
        case 1:
            NivelCasteInglés();
            break;
        case 2:
            NivelInglésCaste();
            break;
        case 3:
            NivelCastellano();
            break;
        case 4:
            NivelInglés();
            break;
        case 5:
            NivelCasteInglésAlter();
            break;
        default:
            break;
    }
}

void frmNivel::Encoger(plataforma::Label& ficha) {
    ficha.Top = 3930;
    ficha.Height = 465;
    ficha.Font.Size = 22;
}

void frmNivel::Aplicar(const TextosNivel* niveles, int cuántos) {
    const int nivel = p_.Tiluk.NúmNivel;
    if (nivel < 1 || nivel > cuántos) return;
    Picture1.SetPicture(plataforma::LoadPicture(QStringLiteral("Tiluk1.bmp")));
    Label4.Caption = QString::fromUtf16(niveles[nivel - 1].frase);
    Label2.Caption = QString::fromUtf16(niveles[nivel - 1].párrafo);
    // The end tiles shrink for the end letters the level no longer gives away.
    const int pista = (nivel - 1) % 3;
    if (pista == 2) Encoger(Label3[1]);
    if (pista >= 1) Encoger(Label3[5]);
}

void frmNivel::NivelCasteInglés() {
    static const TextosNivel kNiveles[] = {
        {u" ¡Hola, soy Tiluk!  ¿Cómo estás?",
         u"Estas primeras 5 palabras de que consta el Nivel 1 tienen la particularidad de ofrecer "
         u"la primera y "
         u"última letras; o sea, que son facilitas. Si consigues acertar todas, pasarás al Nivel "
         u"2. ¡Ánimo!"},
        {u"¿Te gusta este juego? Seguro que sí.",
         u"Muy bien. Ahora tendrás que acertar otras 5 palabras si quieres superar el Nivel 2, "
         u"pero sólo "
         u"dispondrás de la primera letra de cada palabra. Consigue muchos plenos y a por el Nivel "
         u"3."},
        {u"Procura conseguir muchos plenos.",
         u"¡Estupendo! Has acertado las 10 primeras palabras. Ahora tendrás que acertar otras 5 "
         u"palabras, pero "
         u"sin ninguna letra de pista, para entrar en el nivel de Inglés y lograr un comodín "
         u"extra. ¡Buena suerte!"},
        {u"Do you speak English, my good friend?",
         u"¡Enhorabuena! Ya estás en el Nivel 4. ¿Tienes conocimientos de inglés? Seguro que sí, "
         u"porque ahora "
         u"tendrás que acertar otras 15 palabras, pero en inglés. Sé que lo conseguirás. Come on!"},
        {u"To be or not to be? This is the question.",
         u"¡Extraordinario! Ya veo que te defiendes en inglés tan bien como en castellano; si no, "
         u"no hubieras "
         u"llegado al Nivel 5. Ten paciencia y te plantarás en el último nivel. Come on, brave, "
         u"you're nearly "
         u"there!"},
        {u"You must obtain the PRIZE, champion!",
         u"Good for you, you're magnificent! Ya llevas nada menos que 25 palabras acertadas, estás "
         u"a punto de "
         u"entrar en el Cuadro de Honor y de conseguir el PREMIO. Ve con cuidado. If you really "
         u"try, you will "
         u"succeed."},
    };
    Aplicar(kNiveles, 6);
}

void frmNivel::NivelInglésCaste() {
    static const TextosNivel kNiveles[] = {
        {u"Hello, my friend! My name's Tiluk.",
         u"Empiezas con el inglés, ¿eh? Ya sabes que las 5 palabras del Nivel 1 ofrecen la primera "
         u"y última "
         u"letras. Si consigues acertar todas, pasarás al Nivel 2. Seguro que lo conseguirás. "
         u"¡Adelante!"},
        {u"Do you like this game? It's enjoyable.",
         u"Good for you! Ahora tienes que superar el Nivel 2. Ya sabes que sólo dispones de la "
         u"primera letra de "
         u"cada palabra. Aprovecha bien los comodines y consigue muchos plenos. Are you ready?"},
        {u" You play very well.  Enjoy yourself!",
         u"Fantastic, my good friend! Ya estás en el Nivel 3. En este nivel no tienes ninguna "
         u"letra de pista; ya "
         u"sabes que si lo superas obtendrás un comodín extra y llegarás al nivel de Castellano. "
         u"You can do it!"},
        {u"Vas estupendamente. Ahora, el castellano.",
         u"¡Enhorabuena! Ya estás en el Nivel 4, el de Castellano, y con comodín extra incluido. "
         u"Este nivel no "
         u"debería ofrecer ninguna dificultad para ti. Tómatelo con tranquilidad y llegarás al "
         u"Nivel 5."},
        {u"¡Fantástico! Vamos, que llegas al Nivel 6.",
         u"¡Excelente, estupendo! Te defiendes en el nivel de Castellano tan bien como en el de "
         u"Inglés. Ya estás "
         u"en el Nivel 5 y has acertado 20 palabras. Sigue así y entrarás en el último nivel. ¡A "
         u"por todas!"},
        {u"¡Estás a punto de conseguir el PREMIO!",
         u"¡Extraordinario, magnífico! Ya llevas nada menos que 25 palabras acertadas, estás en el "
         u"Nivel 6 y a "
         u"punto de entrar en el Cuadro de Honor. Ten cuidado en la recta final y consigue el "
         u"PREMIO. ¡Adelante!"},
    };
    Aplicar(kNiveles, 6);
}

void frmNivel::NivelCastellano() {
    static const TextosNivel kNiveles[] = {
        {u"¡Hola, soy Tiluk! ¿Listo/a para jugar?",
         u"Has elegido el modo Castellano. Muy bien. Este primer nivel consta de 10 palabras que "
         u"tienen la "
         u"particularidad de ofrecer la primera y última letras. Con un poquito de paciencia "
         u"llegarás al Nivel 2. "
         u"¡A por todas!"},
        {u"¿Te gusta este juego? Vas muy bien.",
         u"¡Magnífico! Ya estás en el Nivel 2. Este nivel te ofrece la primera letra de cada "
         u"palabra. Ya sabes que "
         u"al llegar a la palabra 16 obtendrás un comodín extra. Consigue muchos plenos y a por el "
         u"Nivel 3."},
        {u"Ten paciencia y conseguirás el PREMIO.",
         u"¡Enhorabuena! ¡Genial! Ya llevas 20 palabras acertadas y estás en el último nivel. "
         u"Ahora no hay ninguna "
         u"letra de pista. Ve con cuidado y entrarás en el Cuadro de Honor. ¡A por el PREMIO!"},
    };
    Aplicar(kNiveles, 3);
}

void frmNivel::NivelInglés() {
    static const TextosNivel kNiveles[] = {
        {u"Hello, my name's Tiluk. Pleased to meet you.",
         u"Has elegido el modo de Inglés. Muy bien. Este nivel consta de 10 palabras en las que "
         u"tienes la primera "
         u"y última letras como pista. Con un poquito de paciencia llegarás al Nivel 2. You guess "
         u"many word!"},
        {u"Are you happy in your new game, colleague?",
         u"Congratulations on your good job! Ya estás en el Nivel 2. Te defiendes bien en inglés, "
         u"¿eh? Ahora sólo "
         u"se te ofrecerá la primera letra de cada palabra. Ya sabes que en la 16 obtendrás un "
         u"comodín extra."},
        {u"A fine game, champion! There's a PRIZE for you.",
         u"How wonderful, you are in the three level! En las 10 palabras restantes no se te "
         u"ofrecerá ninguna letra "
         u"de pista. Ve con mucho cuidado y entrarás en el Cuadro de Honor. You will win the "
         u"PRIZE, champion!"},
    };
    Aplicar(kNiveles, 3);
}

void frmNivel::NivelCasteInglésAlter() {
    static const TextosNivel kNiveles[] = {
        {u"¡Hola, soy Tiluk! Encantado de saludarte.",
         u"Este modo te ofrecerá una palabra en castellano y otra en inglés, alternando hasta el "
         u"final. En este "
         u"nivel dispondrás de la primera y última letras de cada palabra. ¡Ánimo y a por el Nivel "
         u"2!"},
        {u"¿Te gusta este juego? Seguro que sí.",
         u"¡Fantástico, has llegado al Nivel 2! Ahora sólo dispondrás de la primera letra de cada "
         u"palabra. Intenta "
         u"conseguir todos los plenos que puedas. Ya sabes que en la palabra 16 obtendrás un "
         u"comodín extra."},
        {u"A few more words and you will win the PRIZE!",
         u"You have obtained to arrive to the three level, champion! Congratulations! Ahora no "
         u"dispondrás de "
         u"ninguna letra de pista. Ten paciencia y entrarás en el Cuadro de Honor. A conseguir el "
         u"PREMIO. ¡Ánimo!"},
    };
    Aplicar(kNiveles, 3);
}

}  // namespace juego
