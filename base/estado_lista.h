// The shared game state's variables and tables, one a line: VARIABLE(type, name) or
// VARIABLE(type, name, [size]...), with its unit or range. This list is the only place a piece
// of shared state is written down: estado.h declares from it, estado.cpp defines it and
// ReiniciaEstado puts it back to zero from it, so nothing added here can miss the reset.
// No include guard on purpose: it is read once for each of those three uses.

// ---------------------------------------------------------------- keys, view and modes

VARIABLE(uint8_t, TeclaArriba)          // 1 while Up or A is held
VARIABLE(uint8_t, TeclaAbajo)           // 1 while Down or Z is held
VARIABLE(uint8_t, TeclaIzquierda)       // 1 while Left is held
VARIABLE(uint8_t, TeclaDerecha)         // 1 while Right is held
VARIABLE(uint8_t, TeclaEspacio)         // 1 while Space is held
VARIABLE(uint8_t, TeclaControl)         // 1 while Ctrl is held
VARIABLE(int16_t, TeclaPulsada)         // flag: a key was pressed since the first-key wait began
VARIABLE(int16_t, Jugando)              // flag: the frame loop runs while -1
VARIABLE(int16_t, EnIntro)              // flag: the opening show is due or running
VARIABLE(uint8_t, Pausa)                // 1 paused
VARIABLE(uint8_t, ModoSpectrum)         // 1 Spectrum look
VARIABLE(int32_t, Retardo)              // frame delay factor 0..500: Retardo x 1000 + 1 pumps
VARIABLE(int32_t, ContadorRetardo)      // counter of the frame delay
VARIABLE(int32_t, ScrollX)              // map pixel of the view's top-left, 0..5376 in play
VARIABLE(int32_t, ScrollY)
VARIABLE(uint8_t, Fase)                 // level 1..5
VARIABLE(int32_t, UmbralPorcentaje)     // loss threshold, % of NumGente: 50, 60, 70, 80, then 0
VARIABLE(int16_t, PosSonar)             // sonar sweep position 0..399
VARIABLE(uint8_t, FaseSemaforo)         // 1 east-west goes, 0 north-south goes
VARIABLE(int16_t, ContadorSemaforo)     // frames since the last light flip, 0..69
VARIABLE(int16_t, PanelX)               // top-left of the panel's label block on the main window
VARIABLE(int16_t, PanelY)
VARIABLE(std::string, CadenaNumero)     // digits of the number being painted

// Panel geometry (set by IniciaBarras) and the people bar's sections.
VARIABLE(uint8_t, BarraY)
VARIABLE(int16_t, BarraPersonasX)
VARIABLE(int16_t, BarraPersonasAlto)
VARIABLE(int16_t, BarraEnergiaX)
VARIABLE(int16_t, BarraEnergiaAlto)
VARIABLE(int16_t, BarraEscudoX)
VARIABLE(int16_t, BarraEscudoAlto)
VARIABLE(int16_t, AltoLibres)
VARIABLE(int16_t, AltoAbducidas)
VARIABLE(int16_t, AltoSalvadas)
VARIABLE(int16_t, AltoLiberadas)
VARIABLE(int16_t, AltoMuertas)
VARIABLE(int16_t, YLibres)
VARIABLE(int16_t, YAbducidas)
VARIABLE(int16_t, YSalvadas)
VARIABLE(int16_t, YLiberadas)
VARIABLE(int16_t, YMuertas)

// ---------------------------------------------------------------- the craft

VARIABLE(int16_t, NaveX)                // view place of the craft sprite's top-left: 480
VARIABLE(int16_t, NaveY)                // 480
VARIABLE(int16_t, RumboNave)            // heading 0..31, 0 up, clockwise
VARIABLE(uint8_t, VelocidadNave)        // speed 1..10
VARIABLE(uint8_t, Alternancia)          // motion step parity 0/1
VARIABLE(int16_t, CanonX)               // muzzle point in view pixels
VARIABLE(int16_t, CanonY)
VARIABLE(int16_t, ChorroX)              // jet-flame cell's top-left in view pixels
VARIABLE(int16_t, ChorroY)
VARIABLE(int16_t, PasoLaserX)           // laser trace step, -4..4
VARIABLE(int16_t, PasoLaserY)
VARIABLE(uint8_t, CuadroChorro)         // jet-flame frame 0..2
VARIABLE(int16_t, NaveActual)           // craft of the level 0..3; -1 before the first launch; 4 all lost
VARIABLE(int16_t, NaveCaida)            // flag: no craft in play
VARIABLE(int16_t, ImpactoNave)          // flag: the hull was hit, flash in the next normal frame
VARIABLE(int16_t, Energia)              // hull 0..100
VARIABLE(int16_t, Escudo)               // shield 0..100
VARIABLE(int16_t, Pasajeros, [101])     // 1..100: Gente indexes of the people aboard
VARIABLE(uint8_t, NumPasajeros)         // entries of Pasajeros in use
VARIABLE(int16_t, Descargando)          // flag: parked on the tower platform unloading
VARIABLE(uint8_t, ContadorDescarga)     // frames of the unloading 0..50
VARIABLE(uint8_t, RumboSalida)          // heading taken when the unloading ends
VARIABLE(uint8_t, DisparosLaser)        // laser shots pending, 0 or 1
VARIABLE(int16_t, LaserApuntado)        // flag: the pending shot goes to the click point
VARIABLE(int16_t, LaserDestinoX)        // view point of the click
VARIABLE(int16_t, LaserDestinoY)
VARIABLE(TipoMisil, Misiles, [11])      // 1..10
VARIABLE(uint8_t, LadoMisil)            // pylon of the next launch 0/1
VARIABLE(uint8_t, VelocidadMisil)       // missile speed factor (6)
VARIABLE(uint8_t, RecargaMisil)         // missile cooldown in frames
VARIABLE(int16_t, LanzaX1, [32])        // launch offsets per heading, left pylon
VARIABLE(int16_t, LanzaY1, [32])
VARIABLE(int16_t, LanzaX2, [32])        // right pylon
VARIABLE(int16_t, LanzaY2, [32])

// ---------------------------------------------------------------- people

VARIABLE(TipoPersona, Gente, [101])     // 1..NumGente
VARIABLE(int32_t, NumGente)             // people this level: 100, 0 at level 5
VARIABLE(int32_t, Libres)               // free in town
VARIABLE(int32_t, Abducidas)            // held by a UFO or falling
VARIABLE(int32_t, Salvadas)             // aboard the craft
VARIABLE(int32_t, Liberadas)            // delivered to the tower platform
VARIABLE(int32_t, Muertas)              // dead or lost

// ---------------------------------------------------------------- enemies and drones

VARIABLE(TipoOvni, Ovnis, [101])        // 1..100; records 1..NumOvnis take part
VARIABLE(uint8_t, NumOvnis)             // UFO records in play this level
VARIABLE(uint8_t, OvnisRestantes)       // UFOs still to destroy; 0 ends the level
VARIABLE(uint8_t, CuadroOvni)           // UFO animation frame
VARIABLE(int16_t, PuntoReunion)         // x and y of the UFOs' rally point
VARIABLE(TipoDron, Drones, [101])       // 1..100; records 1..NumDrones take part
VARIABLE(uint8_t, NumDrones)            // drones in play this level
VARIABLE(uint8_t, DronesRestantes)      // drones not yet caught
VARIABLE(TipoNodriza, Nodrizas, [5])    // 1..NumNodrizas (always 4)
VARIABLE(uint8_t, NumNodrizas)          // motherships: 4
VARIABLE(uint8_t, NodrizasDestruidas)   // 0..4

// ---------------------------------------------------------------- town

VARIABLE(int16_t, MapaMaxX)                 // last cell column index: 159
VARIABLE(int16_t, MapaMaxY)                 // last cell row index: 159
VARIABLE(uint8_t, MapaCeldas, [160][160])   // [column][row]: raw codes, then classes (Clase*)
VARIABLE(TipoEntrada, Entradas, [41])       // 1..40 road lane entries
VARIABLE(int16_t, NumEntradas)              // entries found
VARIABLE(int16_t, Cruces, [255])            // 1..NumCoordCruces: x, y pairs of crossings (<= 127)
VARIABLE(int16_t, NumCoordCruces)           // twice the number of crossings
VARIABLE(TipoVehiculo, Vehiculos, [81])     // 1..80
VARIABLE(TipoAve, Aves, [101])              // 1..100
VARIABLE(uint8_t, NumAves)                  // birds created so far, 0..100
VARIABLE(TipoBarca, Barcas, [7])            // 1..NumBarcas (always 6)
VARIABLE(uint8_t, NumBarcas)                // boats: 6
VARIABLE(int16_t, TrenOesteX)               // map x of the westbound train
VARIABLE(int16_t, TrenEsteX)                // map x of the eastbound train
VARIABLE(uint8_t, CuadroEscalera)           // escalator phase 0/1
VARIABLE(uint8_t, CuadroPincho)             // pad-marker frame 0..2
VARIABLE(int16_t, Nube1X)                   // view places of the three clouds
VARIABLE(int16_t, Nube1Y)
VARIABLE(int16_t, Nube2X)
VARIABLE(int16_t, Nube2Y)
VARIABLE(int16_t, Nube3X)
VARIABLE(int16_t, Nube3Y)
VARIABLE(uint8_t, PasadasNube1)             // storm cycle 0..5
VARIABLE(uint8_t, TiradaRayo)               // lightning roll of this frame
VARIABLE(uint8_t, Tormenta)                 // 1 cloud 1 is dark
