// The shared game state's definitions and its reset.
#include "base/estado.h"

#include <cstring>
#include <type_traits>

Ventana FormPrincipal;
Superficie PicVisible;
Superficie PicScroll;
Superficie PicMapitaBuf;
Superficie PicMapita;
void (*TrazaLlamada)(const char* nombre) = nullptr;
int16_t (*TiradaFija)(int16_t Minimo, int16_t Maximo) = nullptr;
char16_t (*LetraFija)(std::string_view Cadena) = nullptr;

uint8_t TeclaArriba, TeclaAbajo, TeclaIzquierda, TeclaDerecha, TeclaEspacio, TeclaControl;
int16_t TeclaPulsada;
int16_t Jugando;
int16_t EnIntro;
uint8_t Pausa;
uint8_t ModoSpectrum;
int32_t Retardo;
int32_t ContadorRetardo;
int32_t ScrollX, ScrollY;
uint8_t Fase;
int32_t UmbralPorcentaje;
int16_t PosSonar;
uint8_t FaseSemaforo;
int16_t ContadorSemaforo;
int16_t PanelX, PanelY;
std::string CadenaNumero;

uint8_t BarraY;
int16_t BarraPersonasX, BarraPersonasAlto;
int16_t BarraEnergiaX, BarraEnergiaAlto;
int16_t BarraEscudoX, BarraEscudoAlto;
int16_t AltoLibres, AltoAbducidas, AltoSalvadas, AltoLiberadas, AltoMuertas;
int16_t YLibres, YAbducidas, YSalvadas, YLiberadas, YMuertas;

int16_t NaveX, NaveY;
int16_t RumboNave;
uint8_t VelocidadNave;
uint8_t Alternancia;
int16_t CanonX, CanonY;
int16_t ChorroX, ChorroY;
int16_t PasoLaserX, PasoLaserY;
uint8_t CuadroChorro;
int16_t NaveActual;
int16_t NaveCaida;
int16_t ImpactoNave;
int16_t Energia;
int16_t Escudo;
int16_t Pasajeros[101];
uint8_t NumPasajeros;
int16_t Descargando;
uint8_t ContadorDescarga;
uint8_t RumboSalida;
uint8_t DisparosLaser;
int16_t LaserApuntado;
int16_t LaserDestinoX, LaserDestinoY;
TipoMisil Misiles[11];
uint8_t LadoMisil;
uint8_t VelocidadMisil;
uint8_t RecargaMisil;
int16_t LanzaX1[32], LanzaY1[32];
int16_t LanzaX2[32], LanzaY2[32];

TipoPersona Gente[101];
int32_t NumGente;
int32_t Libres, Abducidas, Salvadas, Liberadas, Muertas;

TipoOvni Ovnis[101];
uint8_t NumOvnis;
uint8_t OvnisRestantes;
uint8_t CuadroOvni;
int16_t PuntoReunion;
TipoDron Drones[101];
uint8_t NumDrones;
uint8_t DronesRestantes;
TipoNodriza Nodrizas[5];
uint8_t NumNodrizas;
uint8_t NodrizasDestruidas;

int16_t MapaMaxX, MapaMaxY;
uint8_t MapaCeldas[160][160];
TipoEntrada Entradas[41];
int16_t NumEntradas;
int16_t Cruces[255];
int16_t NumCoordCruces;
TipoVehiculo Vehiculos[81];
TipoAve Aves[101];
uint8_t NumAves;
TipoBarca Barcas[7];
uint8_t NumBarcas;
int16_t TrenOesteX, TrenEsteX;
uint8_t CuadroEscalera;
uint8_t CuadroPincho;
int16_t Nube1X, Nube1Y, Nube2X, Nube2Y, Nube3X, Nube3Y;
uint8_t PasadasNube1, TiradaRayo, Tormenta;

namespace {

template <class... T>
void Cero(T&... v) {
    static_assert((std::is_trivially_copyable_v<T> && ...));
    (std::memset(&v, 0, sizeof v), ...);
}

// A surface placed on the main window, fresh: white, hidden, no handlers, no held picture.
void Coloca(Superficie& s, int32_t x, int32_t y, int32_t ancho, int32_t alto, bool persistente) {
    s.Crea(ancho, alto);
    s.Izquierda = x;
    s.Arriba = y;
    s.Visible = false;
    s.Persistente = persistente;
    s.CursorCruz = false;
    s.AnchoPluma = 1;
    s.Retenida.reset();
    s.AlPulsarRaton = nullptr;
    s.AlMoverRaton = nullptr;
}

}  // namespace

void ReiniciaEstado() {
    FormPrincipal = Ventana{};
    FormPrincipal.Lienzo.Crea(1920, 1080);
    Coloca(PicScroll, 456, 28, 1024, 1024, true);
    Coloca(PicMapita, 28, 652, 400, 400, true);
    Coloca(PicMapitaBuf, 28, 652, 400, 400, true);
    Coloca(PicVisible, 456, 28, 1024, 1024, false);
    PicVisible.CursorCruz = true;
    FormPrincipal.Controles = {&PicScroll, &PicMapita, &PicMapitaBuf, &PicVisible};

    Cero(TeclaArriba, TeclaAbajo, TeclaIzquierda, TeclaDerecha, TeclaEspacio, TeclaControl);
    Cero(TeclaPulsada, Jugando, EnIntro, Pausa, ModoSpectrum, Retardo, ContadorRetardo);
    Cero(ScrollX, ScrollY, Fase, UmbralPorcentaje, PosSonar, FaseSemaforo, ContadorSemaforo);
    Cero(PanelX, PanelY);
    CadenaNumero.clear();
    Cero(BarraY, BarraPersonasX, BarraPersonasAlto, BarraEnergiaX, BarraEnergiaAlto,
         BarraEscudoX, BarraEscudoAlto);
    Cero(AltoLibres, AltoAbducidas, AltoSalvadas, AltoLiberadas, AltoMuertas);
    Cero(YLibres, YAbducidas, YSalvadas, YLiberadas, YMuertas);

    Cero(NaveX, NaveY, RumboNave, VelocidadNave, Alternancia, CanonX, CanonY, ChorroX, ChorroY);
    Cero(PasoLaserX, PasoLaserY, CuadroChorro, NaveActual, NaveCaida, ImpactoNave);
    Cero(Energia, Escudo, Pasajeros, NumPasajeros, Descargando, ContadorDescarga, RumboSalida);
    Cero(DisparosLaser, LaserApuntado, LaserDestinoX, LaserDestinoY);
    Cero(Misiles, LadoMisil, VelocidadMisil, RecargaMisil, LanzaX1, LanzaY1, LanzaX2, LanzaY2);

    Cero(Gente, NumGente, Libres, Abducidas, Salvadas, Liberadas, Muertas);

    Cero(Ovnis, NumOvnis, OvnisRestantes, CuadroOvni, PuntoReunion);
    Cero(Drones, NumDrones, DronesRestantes, Nodrizas, NumNodrizas, NodrizasDestruidas);

    Cero(MapaMaxX, MapaMaxY, MapaCeldas, Entradas, NumEntradas, Cruces, NumCoordCruces);
    Cero(Vehiculos, Aves, NumAves, Barcas, NumBarcas, TrenOesteX, TrenEsteX);
    Cero(CuadroEscalera, CuadroPincho, Nube1X, Nube1Y, Nube2X, Nube2Y, Nube3X, Nube3Y);
    Cero(PasadasNube1, TiradaRayo, Tormenta);
}
