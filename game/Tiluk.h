#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "game/EntradasDeTabla.h"
#include "platform/model/ControlArray.h"
#include "platform/model/Controls.h"
#include "platform/model/Form.h"
#include "platform/model/MMControl.h"
#include "platform/model/Menu.h"
#include "platform/model/Timer.h"
#include "records/FallaAtrapada.h"
#include "records/Modos.h"
#include "records/Reanudable.h"

class Juego;

namespace juego {

struct Gemelas;

using plataforma::CommandButton;
using plataforma::ControlArray;
using plataforma::Image;
using plataforma::Label;
using plataforma::Line;
using plataforma::MenuItem;
using plataforma::MMControl;
using plataforma::PictureBox;
using plataforma::Shape;
using plataforma::Timer;

// The main window: the play area and the owner of the game state. Integers are 16-bit as the
// data files expect. Members are declared back to front, so the scenery lies behind the play.
class Tiluk : public plataforma::Form {
  public:
    explicit Tiluk(Juego& juego);

    // The shared game state.
    std::int16_t NúmNivel = 0;
    std::int16_t NúmPalabra = 0;
    std::int16_t puntos = 0;
    std::int16_t plenos = 0;
    std::int16_t Tiempo = 0;
    std::int16_t comodines = 0;
    std::int16_t comod = 0;
    bool fComodín = false;
    std::int16_t ModoHonor = 0;
    std::int16_t Modo = 0;
    QString Fecha;
    QString Contraseña;
    QString Nombre;
    std::int16_t último = 0;
    bool fReanudar = false;
    bool fGuardar = false;
    std::int16_t Sonido = 0;
    QString anónimo;
    std::int16_t Caídas = 0;
    std::int16_t Alter = 0;
    std::int16_t Fallo = 0;
    bool plural = false;
    bool fSalirError = false;

    // State that the routines of this window share among themselves.
    bool fSinPartida = false;
    bool fFinPartida = false;
    bool fTiempoAgotado = false;
    bool fTresNiveles = false;
    bool fInglésPrimero = false;
    bool fAlterno = false;
    std::int16_t PrimeraInglés = 16;
    std::int16_t ÚltimaCastellano = 15;
    std::array<QString, 13> Músicas;    // 1-12
    std::array<QString, 8> DíasSemana;  // 0-7, 1 = Sunday
    bool fComentReanudar = false;
    // Tiluk's comments: the draws, the last three start-of-word draws (newest first), the
    // tables of lines (entries from 1) and the working values of the hint searches.
    std::int16_t AleaComent = 0;
    std::int16_t AleaAnt1 = 0;
    std::int16_t AleaAnt2 = 0;
    std::int16_t AleaAnt3 = 0;
    std::array<QString, 24> Comentario;  // 1-23
    std::int16_t NúmVocales = 0;
    std::int16_t CódLetra = 0;
    QString Letra1;
    QString Letra2;
    std::int16_t Iguales = 0;
    std::int16_t NúmDía = 0;
    std::int16_t AleaAngus = 0;
    std::array<QString, 17> ComentAngus;  // 1-16
    std::int16_t AleaCaída = 0;
    std::array<QString, 16> ComentCaída;  // 1-15
    std::int16_t NúmAngustia = 0;
    std::int16_t NúmSaltos = 0;
    QString Palabra;       // upper case, accents stripped: what letters are matched against
    QString PalabraPunto;  // as shown, accents kept, with its full stop
    QString Traducción;    // English words: a blank, the gloss and a full stop
    std::int16_t Longitud = 0;
    std::array<QString, 31> PalabrasJuego;  // 1-30
    std::int16_t NúmPalabrasJuego = 0;
    std::int16_t NúmMúsica = 0;
    std::int64_t HoraInicio = 0;  // monotonic milliseconds at the start of the word
    std::int16_t NúmTecla = 0;
    QString Letra;
    std::array<QString, 21> LetrasUsadas;  // 1-20
    std::int16_t NúmLetrasUsadas = 0;
    std::int16_t Aciertos = 0;
    bool fAcierto = false;
    std::int16_t PosEmpujador = 540;
    std::int16_t AnchoEmpujador = 795;
    std::int16_t PosTiluk = 1020;
    QString PrimeraLetra;
    QString ÚltimaLetra;
    std::int16_t AnchoPalabra = 0;
    std::int16_t PosCasilla = 0;
    // The last-games writer: the count as read, then raised; the end's date and time limit.
    std::int16_t UltPart = 0;
    QString FechaTexto;
    QString TiempoTexto;

    // The handler of the Modos menu: the mode numbered `modo`; of the Tiempo menu: the limit
    // of `minutos`. A saved game names them so; another value changes nothing.
    void ElegirModo(int modo);
    void ElegirTiempo(int minutos);
    // The sound switch and the way out.
    void mnuSonido_Click();
    void mnuSalir_Click();

    // Saved games.
    void mnuGuardar_Click();
    void mnuReanudar_Click();
    void NuevoReanudar();
    // The last games and the honour boards.
    void mnuÚltimas_Click();
    // The handler of the Cuadros de honor menu: the board of the mode numbered `modo`.
    void MostrarCuadro(int modo);

    // The word cycle.
    void mnuNuevo_Click();
    void SiguientePalabra();
    void CambiarFondo();

    // Drawing the key word and the music.
    void ElegirCastellano();
    void QuitarTildes();
    void ElegirInglés();

    // Hints and the letter boxes.
    void PistaPrimeraYÚltima();
    void PistaPrimera();
    void SinPista();
    void ColocarCasillas();

    // Letters typed or clicked, and their judging.
    void cmdMostrar_Click();
    void cmdOcultar_Click();
    void lblTecla_Click(int Index);
    void ComprobarLetraInterior();
    void ComprobarLetraResto();
    void ComprobarLetraTodas();

    // Failures, the pusher and the end of a game.
    void Empujador();
    void PartidaGanada();
    void BloquearPorEnfado();

    // The word clock.
    void tmrTiempo_Timer();
    void SonidoPrisa();
    void TilukEnfadado();

    // Wildcards.
    void lblComodín_Click(int Index);
    void tmrComodín1_Timer();
    void tmrComodín2_Timer();
    void lblLetra_Click(int Index);
    void ComodínPalabra16();

    // Tiluk's animations: the jump, the anguish, the fall and the anger.
    void IniciarSalto();
    void SaltoTiluk1_Timer();
    void SaltoTiluk2_Timer();
    void SaltoTiluk3_Timer();
    void AngustiaTiluk1_Timer();
    void AngustiaTiluk2_Timer();
    void CaídaTiluk1_Timer();
    void CaídaTiluk2_Timer();
    void CaídaTiluk3_Timer();
    void CaídaTiluk4_Timer();
    void CaídaTiluk5_Timer();
    void EnfadoTiluk1_Timer();
    void EnfadoTiluk2_Timer();
    void EnfadoTiluk3_Timer();
    void EnfadoTiluk4_Timer();
    void EnfadoTiluk5_Timer();

    // Tiluk's comments: at the start of a word, at the sixth failure and after a fall.
    // Each has a twin that speaks to several players.
    void ComentarioPalabra();
    void ComentarioPalabraPlural();
    void ComentarioAngustia();
    void ComentarioAngustiaPlural();
    void ComentarioCaída();
    void ComentarioCaídaPlural();
    void ContarVocales();
    void BuscarTresIguales();
    void BuscarCuatroIguales();
    // Runs the twin that speaks to several players when `plural` is set, else the other.
    void SegúnPlural(void (Tiluk::*uno)(), void (Tiluk::*varios)());

    // The record of finished games in "Part.rnd", and the write test at word 8.
    void GuardarÚltima();
    void ComprobarEscritura();

    // The rules and about screens, and the link to the dictionary.
    void mnuNormas_Click();
    void mnuAcerca_Click();
    void cmdDravolinta_Click();

    // What the other screens do to the game.
    // Scores the word just solved: 5 tiluks and a bonus of one for each failure short of
    // seven, or 10 and a pleno for none. Returns the bonus.
    std::int16_t PuntuarPalabra();
    // One wildcard more, shown in its box.
    void GanarComodín();
    // Stops an armed wildcard blinking; the first box shows again while wildcards are held.
    void DesarmarComodín();
    // The end of a game that was saved.
    void TerminarGuardada();
    // The name typed at a new game: shown, kept, and heard as several players when it joins
    // names.
    void PonerNombre(const QString& nombre);
    // The figures, name, date and password of the saved game chosen to be resumed.
    void TomarPartidaGuardada(const registros::PartidaLeída& g, const registros::RegGuardada& r);
    // Stops and closes every tune.
    void CerrarMúsicas();

    // Writes a message into the status line: "{clave}" takes the key word as shown with its
    // gloss; a message with two forms speaks to the players of this game.
    void Avisar(const char16_t* mensaje);
    void Avisar(const Gemelas& mensaje);

    // The road of every trapped failure of a data file: the error label shows (in front of
    // the other controls where the operation asks for it), and the word clock will end the
    // program. The caller runs nothing after it.
    void ErrorDeArchivo(registros::OperaciónAtrapada operación);

    // Controls, back to front.
    ControlArray<Image, 6> picFondo{*this, QStringLiteral("picFondo")};
    Image Image1{*this, QStringLiteral("Image1")};
    Image Image2{*this, QStringLiteral("Image2")};
    Shape shpEmpujador1{*this, QStringLiteral("shpEmpujador1")};
    Shape shpEmpujador2{*this, QStringLiteral("shpEmpujador2")};
    PictureBox picTiluk{*this, QStringLiteral("picTiluk")};
    Label lblComentario{*this, QStringLiteral("lblComentario")};
    Label Label4{*this, QStringLiteral("Label4")};
    ControlArray<Label, 7> lblError{*this, QStringLiteral("lblError")};
    ControlArray<Shape, 10> shpRecuadro{*this, QStringLiteral("shpRecuadro")};
    ControlArray<Label, 10> lblLetra{*this, QStringLiteral("lblLetra")};
    Shape Shape4{*this, QStringLiteral("Shape4")};
    Label Label5{*this, QStringLiteral("Label5")};
    Label Label2{*this, QStringLiteral("Label2")};
    Label lblPalabra{*this, QStringLiteral("lblPalabra")};
    Label Label6{*this, QStringLiteral("Label6")};
    Label lblNivel{*this, QStringLiteral("lblNivel")};
    Label Label3{*this, QStringLiteral("Label3")};
    Label lblPuntos{*this, QStringLiteral("lblPuntos")};
    Label Label7{*this, QStringLiteral("Label7")};
    Label lblPlenos{*this, QStringLiteral("lblPlenos")};
    Label Label10{*this, QStringLiteral("Label10")};
    Label lblModo{*this, QStringLiteral("lblModo")};
    Label lblTapa1{*this, QStringLiteral("lblTapa1")};
    Label lblTapa2{*this, QStringLiteral("lblTapa2")};
    Shape Shape1{*this, QStringLiteral("Shape1")};
    ControlArray<Label, 10> lblComodín{*this, QStringLiteral("lblComodín")};
    Label lblMensajeTiem{*this, QStringLiteral("lblMensajeTiem")};
    Label lblTiempo{*this, QStringLiteral("lblTiempo")};
    Label Label8{*this, QStringLiteral("Label8")};
    Label lblNombre{*this, QStringLiteral("lblNombre")};
    Label lblComentAngus{*this, QStringLiteral("lblComentAngus")};
    Label lblTeclado{*this, QStringLiteral("lblTeclado")};
    Line linTeclado{*this, QStringLiteral("linTeclado")};
    ControlArray<Shape, 27> shpTecla{*this, QStringLiteral("shpTecla")};
    ControlArray<Label, 27> lblTecla{*this, QStringLiteral("lblTecla")};
    Shape shpMosOcul{*this, QStringLiteral("shpMosOcul")};
    CommandButton cmdMostrar{*this, QStringLiteral("cmdMostrar")};
    CommandButton cmdOcultar{*this, QStringLiteral("cmdOcultar")};
    PictureBox Picture1{*this, QStringLiteral("Picture1")};
    Label lblComentCaída{*this, QStringLiteral("lblComentCaída")};
    PictureBox Picture5{*this, QStringLiteral("Picture5")};
    Label lblMenComienzo{*this, QStringLiteral("lblMenComienzo")};
    CommandButton cmdDravolinta{*this, QStringLiteral("cmdDravolinta")};
    Label lblMensajeError{*this, QStringLiteral("lblMensajeError")};

    // Sound controls.
    MMControl sonTeclado{*this, QStringLiteral("sonTeclado")};
    MMControl sonPrisa{*this, QStringLiteral("sonPrisa")};
    MMControl sonCaída{*this, QStringLiteral("sonCaída")};
    MMControl sonComodín{*this, QStringLiteral("sonComodín")};
    MMControl sonPal16{*this, QStringLiteral("sonPal16")};
    ControlArray<MMControl, 12> sonMusica{*this, QStringLiteral("sonMusica")};

    // Timers.
    Timer tmrTiempo{*this, QStringLiteral("tmrTiempo"), 100};
    Timer tmrComodín1{*this, QStringLiteral("tmrComodín1"), 300};
    Timer tmrComodín2{*this, QStringLiteral("tmrComodín2"), 300};
    Timer SaltoTiluk1{*this, QStringLiteral("SaltoTiluk1"), 150};
    Timer SaltoTiluk2{*this, QStringLiteral("SaltoTiluk2"), 150};
    Timer SaltoTiluk3{*this, QStringLiteral("SaltoTiluk3"), 150};
    Timer AngustiaTiluk1{*this, QStringLiteral("AngustiaTiluk1"), 300};
    Timer AngustiaTiluk2{*this, QStringLiteral("AngustiaTiluk2"), 300};
    Timer CaídaTiluk1{*this, QStringLiteral("CaídaTiluk1"), 500};
    Timer CaídaTiluk2{*this, QStringLiteral("CaídaTiluk2"), 150};
    Timer CaídaTiluk3{*this, QStringLiteral("CaídaTiluk3"), 150};
    Timer CaídaTiluk4{*this, QStringLiteral("CaídaTiluk4"), 150};
    Timer CaídaTiluk5{*this, QStringLiteral("CaídaTiluk5"), 500};
    Timer EnfadoTiluk1{*this, QStringLiteral("EnfadoTiluk1"), 700};
    Timer EnfadoTiluk2{*this, QStringLiteral("EnfadoTiluk2"), 700};
    Timer EnfadoTiluk3{*this, QStringLiteral("EnfadoTiluk3"), 2500};
    Timer EnfadoTiluk4{*this, QStringLiteral("EnfadoTiluk4"), 300};
    Timer EnfadoTiluk5{*this, QStringLiteral("EnfadoTiluk5"), 300};

    // The menu bar.
    MenuItem mnuJuego{*this, QStringLiteral("mnuJuego"), QStringLiteral("&Juego")};
    MenuItem mnuNuevo{mnuJuego, QStringLiteral("mnuNuevo"), QStringLiteral("Nuevo"),
                      QStringLiteral("Ctrl+N")};
    MenuItem mnuSep1{mnuJuego, QStringLiteral("mnuSep1"), QStringLiteral("-")};
    MenuItem mnuReanudar{mnuJuego, QStringLiteral("mnuReanudar"),
                         QStringLiteral("Reanudar partida"), QStringLiteral("Ctrl+R")};
    MenuItem mnuSep2{mnuJuego, QStringLiteral("mnuSep2"), QStringLiteral("-")};
    MenuItem mnuGuardar{mnuJuego, QStringLiteral("mnuGuardar"), QStringLiteral("Guardar partida"),
                        QStringLiteral("Ctrl+G")};
    MenuItem mnuSep3{mnuJuego, QStringLiteral("mnuSep3"), QStringLiteral("-")};
    MenuItem mnuÚltimas{mnuJuego, QStringLiteral("mnuÚltimas"), QStringLiteral("Últimas partidas"),
                        QStringLiteral("Ctrl+U")};
    MenuItem mnuSep4{mnuJuego, QStringLiteral("mnuSep4"), QStringLiteral("-")};
    MenuItem mnuSonido{mnuJuego, QStringLiteral("mnuSonido"), QStringLiteral("Sonido"),
                       QStringLiteral("Ctrl+D")};
    MenuItem mnuSep5{mnuJuego, QStringLiteral("mnuSep5"), QStringLiteral("-")};
    MenuItem mnuSalir{mnuJuego, QStringLiteral("mnuSalir"), QStringLiteral("Salir"),
                      QStringLiteral("Ctrl+S")};

    MenuItem mnuModos{*this, QStringLiteral("mnuModos"), QStringLiteral("&Modos")};
    // One entry a mode, in the order of the mode table.
    EntradasDeTabla EntradasModo{mnuModos, registros::Modos(), 6, [](const registros::Modo& m) {
                                     return Entrada{m.menú, m.entrada, m.atajo};
                                 }};

    MenuItem mnuTiempo{*this, QStringLiteral("mnuTiempo"), QStringLiteral("&Tiempo")};
    // One entry a time limit, in the order of the table of limits.
    EntradasDeTabla EntradasTiempo{mnuTiempo, registros::LímitesDeTiempo(), 10,
                                   [](const registros::LímiteDeTiempo& l) {
                                       return Entrada{l.menú, l.texto, l.atajo};
                                   }};

    MenuItem mnuCuadros{*this, QStringLiteral("mnuCuadros"), QStringLiteral("&Cuadros de honor")};
    // One entry a mode, in the order of the mode table.
    EntradasDeTabla EntradasCuadro{mnuCuadros, registros::Modos(), 14,
                                   [](const registros::Modo& m) {
                                       return Entrada{m.menúCuadro, m.nombre, {}};
                                   }};

    MenuItem mnuAyuda{*this, QStringLiteral("mnuAyuda"), QStringLiteral("&Ayuda")};
    MenuItem mnuNormas{mnuAyuda, QStringLiteral("mnuNormas"), QStringLiteral("Normas del juego")};
    MenuItem mnuSep18{mnuAyuda, QStringLiteral("mnuSep18"), QStringLiteral("-")};
    MenuItem mnuAcerca{mnuAyuda, QStringLiteral("mnuAcerca"), QStringLiteral("Acerca de...")};

  protected:
    void Design() override;
    void Form_Load() override;
    void Form_KeyPress(std::int16_t& keyAscii) override;

  private:
    // The mode and time entries, disabled while a game runs.
    void HabilitarModoYTiempo(bool habilitar);
    // The count of saved games, read again from "Ultimo.dat" into `último`; "Reanudar
    // partida" opens when there is a game to resume (it keeps its state otherwise).
    void LeerÚltimo();
    // Five words a level in the six-level modes, ten in the three-level ones.
    int PalabrasPorNivel() const { return fTresNiveles ? 10 : 5; }
    std::int16_t NivelDePalabra() const;
    // A letter already tried on this word: the status line says "Repetida.".
    bool Repetida();
    void CambiarMúsica();
    // Steps of the letter road shared by typed and clicked keys, from hiding the comments on.
    void JuzgarLetra(int tecla);
    // Runs the checker of the current word's hints.
    void ComprobarLetra();
    void Comprobar(int desde, int hasta, int completa);
    void MarcarTecla(int tecla);
    // Hides the on-screen keyboard's panel, line and keys.
    void EsconderTeclado();
    void AplicarEmpujador();
    // At the sixth failure, while wildcards are held: a hint to use one.
    void ConsejoComodín();
    void BorrarAyudasComodín();
    // The steps of a failure: its letter shown, the pusher moved by `distancia`, Tiluk's
    // posture, and at the seventh the fall; then the end of the game.
    void MostrarFallo();
    void Empujar(int distancia);
    void PosturaDelFallo();
    void Caer();
    void TerminarPartida();
    // The reset shared by a new game and a resumed one, from the score already set.
    void PrepararPartida();
    // The steps of the next word: the board cleared, the word drawn in its language, the
    // hints of its level, the level and bonus screens, and its comment and clock.
    void LimpiarTablero();
    void SortearPalabra();
    void PonerPistas();
    void PantallasEntrePalabras();
    void EmpezarPalabra();

    Juego& p_;
};

}  // namespace juego
