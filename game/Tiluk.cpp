/*
 * Builds the game's main window and holds the game state. The constructor attaches every menu
 * entry, clickable label and timer to its handler. Design places each control in twips with its
 * font, colours and starting visibility. Form_Load resets the shared state and reads how many
 * saved games there are. The mode and time-limit choices come from the registros tables:
 * ElegirModo and ElegirTiempo copy a row into the form's fields and check that row's menu entry.
 * Avisar writes the status line with the key word filled in, and ErrorDeArchivo sends data-file
 * failures to the error label and sets fSalirError.
 */
#include "game/Tiluk.h"
#include "platform/services/Services.h"

#include <optional>

#include "game/Diseno.h"
#include "game/Frases.h"
#include "game/Juego.h"
#include "game/Textos.h"
#include "records/Archivos.h"
#include "records/Contadores.h"

namespace juego {

namespace c = plataforma::colores;
using plataforma::Alignment;
using plataforma::ArtPicture;
using plataforma::Font;
using plataforma::LoadPicture;

namespace {

// The fonts used by Design, as family, point size and a flag. The flag is true for every font
// here; only the link button's font, set in Design, passes false.
const Font kCourier48{QStringLiteral("Courier New"), 48, true};
const Font kCourierTecla{QStringLiteral("Courier New"), 21.75, true};
const Font kCourierError{QStringLiteral("Courier New"), 26.25, true};
const Font kCourierComodin{QStringLiteral("Courier New"), 36, true};
const Font kSans975{QStringLiteral("MS Sans Serif"), 9.75, true};
const Font kSans12{QStringLiteral("MS Sans Serif"), 12, true};
const Font kSans135{QStringLiteral("MS Sans Serif"), 13.5, true};
const Font kArial12{QStringLiteral("Arial"), 12, true};
const Font kArial20{QStringLiteral("Arial"), 20.25, true};
const Font kArial21{QStringLiteral("Arial"), 21.75, true};
const Font kArial36{QStringLiteral("Arial"), 36, true};

}  // namespace

Tiluk::Tiluk(Juego& juego) : Form(juego.servicios, QStringLiteral("Tiluk")), p_(juego) {
    EndsProgramOnClose = true;
    mnuSalir.Click = [this] { mnuSalir_Click(); };
    mnuSonido.Click = [this] { mnuSonido_Click(); };
    mnuNuevo.Click = [this] { mnuNuevo_Click(); };
    mnuGuardar.Click = [this] { mnuGuardar_Click(); };
    mnuReanudar.Click = [this] { mnuReanudar_Click(); };
    mnuÚltimas.Click = [this] { mnuÚltimas_Click(); };
    mnuNormas.Click = [this] { mnuNormas_Click(); };
    mnuAcerca.Click = [this] { mnuAcerca_Click(); };
    cmdDravolinta.Click = [this] { cmdDravolinta_Click(); };
    cmdMostrar.Click = [this] { cmdMostrar_Click(); };
    cmdOcultar.Click = [this] { cmdOcultar_Click(); };
    // The mode entries and the honour-board entries are built from the same table, so index i of
    // both arrays is the same mode. The lambda captures the mode's number rather than the index,
    // because ElegirModo and MostrarCuadro look rows up by number. For example, a row with número
    // 3 makes its entry call ElegirModo(3).
    for (std::size_t i = 0; i < registros::Modos().size(); ++i) {
        const int modo = registros::Modos()[i].número;
        EntradasModo[i].Click = [this, modo] { ElegirModo(modo); };
        EntradasCuadro[i].Click = [this, modo] { MostrarCuadro(modo); };
    }
    // Time entries capture minutes for the same reason: ElegirTiempo finds the row through
    // DatosDeTiempo(minutes).
    for (std::size_t i = 0; i < registros::LímitesDeTiempo().size(); ++i) {
        const int minutos = registros::LímitesDeTiempo()[i].minutos;
        EntradasTiempo[i].Click = [this, minutos] { ElegirTiempo(minutos); };
    }
    // These control arrays are indexed from 1: 27 keys, then 10 wildcard boxes and 10 letter
    // boxes. Each handler receives its own index.
    for (int i = 1; i <= 27; ++i) lblTecla[i].Click = [this, i] { lblTecla_Click(i); };
    for (int i = 1; i <= 10; ++i) {
        lblComodín[i].Click = [this, i] { lblComodín_Click(i); };
        lblLetra[i].Click = [this, i] { lblLetra_Click(i); };
    }
    tmrTiempo.OnTimer = [this] { tmrTiempo_Timer(); };
    tmrComodín1.OnTimer = [this] { tmrComodín1_Timer(); };
    tmrComodín2.OnTimer = [this] { tmrComodín2_Timer(); };
    SaltoTiluk1.OnTimer = [this] { SaltoTiluk1_Timer(); };
    SaltoTiluk2.OnTimer = [this] { SaltoTiluk2_Timer(); };
    SaltoTiluk3.OnTimer = [this] { SaltoTiluk3_Timer(); };
    AngustiaTiluk1.OnTimer = [this] { AngustiaTiluk1_Timer(); };
    AngustiaTiluk2.OnTimer = [this] { AngustiaTiluk2_Timer(); };
    CaídaTiluk1.OnTimer = [this] { CaídaTiluk1_Timer(); };
    CaídaTiluk2.OnTimer = [this] { CaídaTiluk2_Timer(); };
    CaídaTiluk3.OnTimer = [this] { CaídaTiluk3_Timer(); };
    CaídaTiluk4.OnTimer = [this] { CaídaTiluk4_Timer(); };
    CaídaTiluk5.OnTimer = [this] { CaídaTiluk5_Timer(); };
    EnfadoTiluk1.OnTimer = [this] { EnfadoTiluk1_Timer(); };
    EnfadoTiluk2.OnTimer = [this] { EnfadoTiluk2_Timer(); };
    EnfadoTiluk3.OnTimer = [this] { EnfadoTiluk3_Timer(); };
    EnfadoTiluk4.OnTimer = [this] { EnfadoTiluk4_Timer(); };
    EnfadoTiluk5.OnTimer = [this] { EnfadoTiluk5_Timer(); };
}

// All positions and sizes are in twips on a client area of 11910 by 8220.
void Tiluk::Design() {
    Caption = QStringLiteral("Juego de Tiluk. Versión 1.5");
    ClientWidth = 11910;
    ClientHeight = 8220;
    BackColor = c::Blanco;
    Picture = ArtPicture(QStringLiteral("fondo.png"));
    KeyPreview = true;
    MinButton = true;  // the window can be minimised, never maximised

    // The six backgrounds share one position, and only number 2 starts visible. Numbers 4 and 6
    // are 15 twips taller than the others.
    for (int i = 1; i <= 6; ++i) {
        picFondo[i].Move(30, 2985, 8550, i == 4 || i == 6 ? 5415 : 5400);
        picFondo[i].Picture = ArtPicture(QStringLiteral("picFondo%1.png").arg(i));
        picFondo[i].Visible = i == 2;
    }
    Image1.Move(30, 2520, 9015, 465);
    Image1.Picture = ArtPicture(QStringLiteral("Image1.png"));
    Image2.Move(8580, 2970, 465, 5295);
    Image2.Picture = ArtPicture(QStringLiteral("Image2.png"));

    // The pusher: a plate and an arm, blue, without border.
    for (Shape* s : {&shpEmpujador1, &shpEmpujador2}) {
        s->Outline = Shape::Form::Rectangle;
        s->Filled = true;
        s->FillColor = c::Azul;
        s->BorderColor = c::Azul;
        s->Visible = true;
    }
    // This is set after the loop, so only the plate gets rounded corners; the loop gave both
    // shapes a plain rectangle.
    shpEmpujador1.Outline = Shape::Form::RoundedRectangle;
    shpEmpujador1.Move(540, 0, 495, 2540);
    shpEmpujador2.Move(0, 1020, 795, 495);

    // The starting positions match the defaults in the header. Tiluk's left edge at 1020 is
    // PosTiluk, the plate's left at 540 is PosEmpujador, and the arm's width of 795 is
    // AnchoEmpujador.
    picTiluk.Move(1020, -60, 1575, 2565);
    picTiluk.AutoSize = true;
    picTiluk.BackColor = c::Blanco;
    picTiluk.SetPicture(LoadPicture(QStringLiteral("Tiluk1.bmp")));
    picTiluk.Visible = true;
    picTiluk.ToolTipText = QString();

    Rótulo(lblComentario, 2610, 0, 3045, 1995, {}, kSans12, c::Negro, c::Blanco);
    lblComentario.Visible = false;  // a blank white box over the sky until a word's comment
    Rótulo(Label4, 240, 3240, 1395, 495, QStringLiteral("Fallos:"), kSans135, c::Negro, c::Blanco);
    Label4.Transparent = true;
    for (int i = 1; i <= 7; ++i) {
        // The seven failure boxes are 1020 apart: box 1 at 1710 and box 7 at 1710 + 1020 × 6 =
        // 7830.
        Rótulo(lblError[i], 1710 + 1020 * (i - 1), 3180, 735, 585, {}, kCourierError, c::Rojo,
               kVerde, Alignment::Center);
        lblError[i].Bordered = true;
        lblError[i].Visible = false;
    }
    for (int i = 1; i <= 10; ++i) {
        // Each letter frame is 795 wide but placed 780 apart, so neighbouring frames overlap by 15
        // twips. Frame 10 sits at 360 + 780 × 9 = 7380. The letter label above each frame is 60
        // twips higher.
        Marco(shpRecuadro[i], 360 + 780 * (i - 1), 3930, 795, 975, Shape::Form::RoundedRectangle,
              kVerdeMarco, 3);
        shpRecuadro[i].Visible = false;
        Rótulo(lblLetra[i], 360 + 780 * (i - 1), 3870, 795, 975, {}, kCourier48, c::Rojo, c::Blanco,
               Alignment::Center);
        lblLetra[i].Transparent = true;
    }

    Marco(Shape4, 3420, 5160, 4725, 2085, Shape::Form::Rectangle, kVerdeMarco, 3);
    Rótulo(Label5, 3630, 5280, 4335, 1815, {}, kSans135, c::Negro, c::Blanco, Alignment::Center);
    Label5.Transparent = true;

    Rótulo(Label2, 240, 5250, 1635, 495, QStringLiteral("Palabra:"), kArial12, c::Negro, c::Blanco);
    Label2.Transparent = true;
    Rótulo(lblPalabra, 1920, 5070, 1215, 825, {}, kArial36, c::Negro, kVerde, Alignment::Center);
    Rótulo(Label6, 240, 6240, 1635, 495, QStringLiteral("Nivel:"), kArial12, c::Negro, c::Blanco);
    Label6.Transparent = true;
    Rótulo(lblNivel, 1920, 6060, 1215, 825, {}, kArial36, c::Negro, kVerde, Alignment::Center);
    Rótulo(Label3, 3600, 7500, 1215, 375, QStringLiteral("Tiluks:"), kArial12, c::Negro, c::Blanco);
    Label3.Transparent = true;
    Rótulo(lblPuntos, 4830, 7410, 1095, 525, QStringLiteral("0"), kArial20, c::Negro, kVerde,
           Alignment::Center);
    Rótulo(Label7, 6360, 7500, 1215, 375, QStringLiteral("Plenos:"), kArial12, c::Negro, c::Blanco);
    Label7.Transparent = true;
    Rótulo(lblPlenos, 7590, 7410, 855, 525, QStringLiteral("0"), kArial20, c::Negro, kVerde,
           Alignment::Center);

    Rótulo(Label10, 240, 7290, 2745, 315, QStringLiteral("Modo"), kArial12, c::Negro, c::Blanco,
           Alignment::Center);
    Label10.Transparent = true;
    Rótulo(lblModo, 240, 7620, 2745, 345, registros::Modos()[0].nombre, kArial12, c::Negro, kVerde,
           Alignment::Center);
    Rótulo(lblTapa1, registros::Modos()[0].tapa1, 7650, 1245, 285, {}, kArial12, c::Rojo,
           c::Blanco);
    Rótulo(lblTapa2, registros::Modos()[0].tapa2, 7650, 735, 285, {}, kArial12, c::Rojo, c::Blanco);
    for (Label* t : {&lblTapa1, &lblTapa2}) {
        t->Transparent = true;
        t->Bordered = true;
        t->Visible = false;
    }

    Marco(Shape1, 9150, 3300, 645, 1005, Shape::Form::RoundedRectangle, kRojoOscuro, 3);
    constexpr int kComodínLeft[] = {9270, 9900, 10410, 10920, 11430,
                                    9270, 9780, 10290, 10800, 11310};
    for (int i = 1; i <= 10; ++i) {
        // Wildcard boxes 1 to 5 form the top row at 3420 and boxes 6 to 10 the bottom row at 4410.
        // Only boxes 1 to 3 start visible.
        Rótulo(lblComodín[i], kComodínLeft[i - 1], i <= 5 ? 3420 : 4410, 405, 765,
               QStringLiteral("?"), kCourierComodin, c::Rojo, c::AmarilloOscuro, Alignment::Center);
        lblComodín[i].Bordered = true;
        lblComodín[i].Visible = i <= 3;
    }

    // The time limit, the clock and the name end at the window's right edge (drawn 45 and 60
    // twips wider, they would lose their right border and the middle of their text).
    const int hastaElBorde = ClientWidth - 9630;
    // hastaElBorde is 11910 − 9630 = 2280.
    Rótulo(lblMensajeTiem, 9630, 120, hastaElBorde, 375, registros::LímitesDeTiempo()[0].mensaje,
           kSans12, c::Blanco, c::Marino, Alignment::Center);
    // Left-aligned, so that Label8 in front of it covers the hours.
    Rótulo(lblTiempo, 9630, 570, hastaElBorde, 555, QStringLiteral("00:00:00"), kArial21, c::Negro,
           kVerde);
    lblTiempo.Bordered = true;
    Rótulo(Label8, 9660, 660, 585, 435, {}, kArial21, c::Negro, kVerde);
    Rótulo(lblNombre, 9630, 1260, hastaElBorde, 405, {}, kSans135, c::Blanco, c::Marino,
           Alignment::Center);
    // Tiluk's cry and his fall remark: white boxes, hidden until he has something to say.
    Rótulo(lblComentAngus, 9330, 1770, 2535, 705, {}, kSans975, c::Rojo, c::Blanco,
           Alignment::Center);
    lblComentAngus.Visible = false;

    // The keyboard's panel ends at the window's right edge too (15 twips narrower).
    Rótulo(lblTeclado, 8520, 5250, ClientWidth - 8520, 2805, {}, kSans12, c::Negro, kAmarilloAviso);
    lblTeclado.Bordered = true;
    lblTeclado.Visible = false;
    // A vertical line at x = 9120 separates the column of keys at 8640 from the grid of keys to
    // its right.
    linTeclado.X1 = linTeclado.X2 = 9120;
    linTeclado.Y1 = 5250;
    linTeclado.Y2 = 8010;
    linTeclado.Visible = false;
    // Keys 1 to 22 fill a grid five keys wide, starting at 9210. Key 7, for example, has left 9210
    // + 540 × (6 % 5) = 9750 and top 5340 + 540 × (6 / 5) = 5880. Keys 23 to 27 form a single
    // column at 8640, from top 5340 down to 5340 + 540 × 4 = 7500. Key i shows character i − 1 of
    // TeclasDelTeclado, and key 14 is 50 twips taller than the rest.
    for (int i = 1; i <= 27; ++i) {
        const bool vocal = i > 22;
        const int left = vocal ? 8640 : 9210 + 540 * ((i - 1) % 5);
        const int top = 5340 + 540 * (vocal ? i - 23 : (i - 1) / 5);
        Rótulo(lblTecla[i], left, top, 405, i == 14 ? 450 : 400, TeclasDelTeclado.mid(i - 1, 1),
               kCourierTecla, vocal ? c::Negro : c::Blanco, vocal ? c::Amarillo : c::Azul,
               Alignment::Center);
        lblTecla[i].Transparent = true;
        lblTecla[i].Visible = false;
        Shape& s = shpTecla[i];
        // The coloured backing shape extends 60 twips past the label on the left and top.
        s.Move(left - 60, top - 60, 525, 555);
        s.Outline = Shape::Form::RoundedRectangle;
        s.Filled = true;
        s.FillColor = vocal ? c::Amarillo : c::Azul;
        s.BorderColor = vocal ? c::AmarilloOscuro : c::Marino;
        s.Visible = false;
    }

    Marco(shpMosOcul, 10230, 7470, 1605, 525, Shape::Form::RoundedRectangle, kVerdeMarco, 3);
    // MOSTRAR and OCULTAR occupy the same rectangle, and only one of them is visible at a time.
    // MOSTRAR starts disabled but is the default button.
    Boton(cmdMostrar, 10320, 7530, 1425, 405, QStringLiteral("MOSTRAR"));
    cmdMostrar.Enabled = false;
    cmdMostrar.Default = true;
    Boton(cmdOcultar, 10320, 7530, 1425, 405, QStringLiteral("OCULTAR"));
    cmdOcultar.Visible = false;

    Picture1.Move(5250, 4920, 3180, 3345);
    Picture1.BackColor = c::Blanco;
    Picture1.Visible = false;
    Rótulo(lblComentCaída, 9180, 4380, 2595, 1275, {}, kSans975, c::Negro, c::Blanco,
           Alignment::Center);
    lblComentCaída.Visible = false;
    Picture5.Move(9300, 1230, 2355, 2580);
    Picture5.SetPicture(ArtPicture(QStringLiteral("Picture5.png")));
    Picture5.BackColor = c::Blanco;
    Picture5.Visible = false;

    Rótulo(lblMenComienzo, 3090, 750, 4935, 1095,
           QStringLiteral("Selecciona un modo de juego y un tiempo por palabra. Después, pulsa "
                          "'Nuevo' o Ctrl + N."),
           kSans12, c::Blanco, c::Azul, Alignment::Center);
    Boton(cmdDravolinta, 660, 7980, 1875, 255, DireccionWeb);
    cmdDravolinta.Font = Font{QStringLiteral("Arial"), 8.25, false};
    cmdDravolinta.BackColor = c::GrisBoton;
    // A link the mouse follows: the keys of the main window are the player's letters, and
    // Enter is MOSTRAR's.
    cmdDravolinta.TabStop = false;
    Rótulo(lblMensajeError, 3060, 210, 4995, 2205, TextoMensajeError, kSans12, c::Blanco, c::Rojo,
           Alignment::Center);
    lblMensajeError.Visible = false;

    // The first mode and the first time limit start checked, and the sound entry starts checked.
    EntradasModo[0].Checked = true;
    EntradasTiempo[0].Checked = true;
    mnuSonido.Checked = true;
}

void Tiluk::Form_Load() {
    p_.frmPresenta.Show();
    fSinPartida = true;
    // Choosing the first rows through the handlers sets the fields, the captions and the menu
    // checks in one place, the same way a menu click would.
    ElegirModo(registros::Modos().front().número);
    ElegirTiempo(registros::LímitesDeTiempo().front().minutos);
    // Sonido 0 means sound on: mnuSonido_Click checks the entry exactly when Sonido is 0.
    Sonido = 0;
    mnuGuardar.Enabled = false;
    fComentReanudar = false;
    fSalirError = false;
    NúmAngustia = 0;
    plural = false;
    DíasSemana = {QString(),
                  QStringLiteral("DOMINGO"),
                  QStringLiteral("LUNES"),
                  QStringLiteral("MARTES"),
                  QStringLiteral("MIÉRCOLES"),
                  QStringLiteral("JUEVES"),
                  QStringLiteral("VIERNES"),
                  QStringLiteral("SÁBADO")};
    // The argument pads to two digits, so i = 3 gives "Musica03.mid". Index 0 is left unused.
    for (int i = 1; i <= 12; ++i)
        Músicas[i] = QStringLiteral("Musica%1.mid").arg(i, 2, 10, QChar('0'));
    // Hides every background and shows only picFondo[2], the same state that Design sets.
    for (int i = 1; i <= 6; ++i) picFondo[i].Visible = false;
    picFondo[2].Visible = true;
    fReanudar = false;
    fGuardar = false;
    fFinPartida = false;
    mnuReanudar.Enabled = false;
    // Called after mnuReanudar has been disabled just above, so LeerÚltimo only ever has to open
    // the entry.
    LeerÚltimo();
}

void Tiluk::LeerÚltimo() {
    // The saved games' file is the truth: a count that is missing, damaged or ahead of it
    // counts the games it holds.
    const std::optional<std::int16_t> vivos =
        registros::LeerCuentaViva<registros::RegGuardada>(registros::kUltimo, registros::kGuardar);
    // An unreadable count leaves vivos empty, and último becomes 0.
    último = vivos.value_or(0);
    // A list that cannot be read now (a change not yet finished) is not taken for an empty
    // one: the menu stays open, and the resume dialog reports the failure.
    if (último != 0 || !vivos) mnuReanudar.Enabled = true;
}

void Tiluk::mnuSalir_Click() {
    // Ends the program through the platform's end service, with nothing else run here.
    servicios.end.End();
}

void Tiluk::Avisar(const char16_t* mensaje) {
    // Rellenar replaces "{clave}" with the word as shown followed by its gloss. For example,
    // PalabraPunto "House." with Traducción " Casa." gives "House. Casa.". For a Castellano word
    // Traducción is appended too.
    Label5.Caption = Rellenar(mensaje, {{u"clave", PalabraPunto + Traducción}});
}

void Tiluk::Avisar(const Gemelas& mensaje) {
    // Picks the form of the message for several players when plural is set, and the form for one
    // player otherwise.
    Avisar(mensaje.de(plural));
}

void Tiluk::ErrorDeArchivo(registros::OperaciónAtrapada operación) {
    lblMensajeError.Visible = true;
    // ErrorAlFrente decides, per operation, whether the label is raised above the other controls.
    // When it is not, the label becomes visible but may stay behind them.
    if (registros::ErrorAlFrente(operación)) lblMensajeError.ZOrder();
    fSalirError = true;
}

void Tiluk::HabilitarModoYTiempo(bool habilitar) {
    // Both menus receive the same value, so mode and time are locked or unlocked together.
    for (MenuItem* e : EntradasModo) e->Enabled = habilitar;
    for (MenuItem* e : EntradasTiempo) e->Enabled = habilitar;
}

void Tiluk::ElegirModo(int modo) {
    const registros::Modo* m = registros::DatosDeModo(modo);
    // An unknown mode number returns before anything changes.
    if (!m) return;
    const registros::ReglaIdioma& idioma = m->idioma;
    fInglésPrimero = idioma.inglésPrimero;
    fAlterno = idioma.alterno;
    // A value of kSinCambio keeps the current setting. For example, a mode whose primeraInglés is
    // kSinCambio leaves PrimeraInglés at its previous value, which is 16 by default.
    if (idioma.primeraInglés != registros::kSinCambio) PrimeraInglés = idioma.primeraInglés;
    if (idioma.últimaCastellano != registros::kSinCambio)
        ÚltimaCastellano = idioma.últimaCastellano;
    // Subtracting pointers gives the row's index in Modos(). That index is also the index of its
    // menu entry, because EntradasModo is built from the same table in the same order.
    const auto propia = static_cast<std::size_t>(m - registros::Modos().data());
    for (MenuItem* e : EntradasModo) e->Checked = e == &EntradasModo[propia];
    Modo = m->número;
    ModoHonor = m->número;
    lblModo.Caption = m->nombre;
    lblTapa1.Visible = false;
    lblTapa2.Visible = false;
    // The cover labels are hidden here, and they move only when the mode gives a position.
    if (m->tapa1 != registros::kSinCambio) lblTapa1.Left = m->tapa1;
    if (m->tapa2 != registros::kSinCambio) lblTapa2.Left = m->tapa2;
    // This flag chooses ten words a level instead of five in PalabrasPorNivel.
    fTresNiveles = m->tresNiveles();
}

void Tiluk::ElegirTiempo(int minutos) {
    const registros::LímiteDeTiempo* límite = registros::DatosDeTiempo(minutos);
    // An unknown limit changes nothing.
    if (!límite) return;
    Tiempo = límite->minutos;
    lblMensajeTiem.Caption = límite->mensaje;
    // The row index comes from pointer subtraction and matches the menu entry's index, as in
    // ElegirModo.
    const auto propia = static_cast<std::size_t>(límite - registros::LímitesDeTiempo().data());
    for (MenuItem* e : EntradasTiempo) e->Checked = e == &EntradasTiempo[propia];
}

void Tiluk::mnuSonido_Click() {
    // Toggles between 0 and 1, and the check shows on 0. For example, 0 becomes 1, which switches
    // the sound off and removes the check.
    Sonido = static_cast<std::int16_t>((Sonido + 1) % 2);
    mnuSonido.Checked = Sonido == 0;
}

}  // namespace juego
