// The picture holders as the build leaves them beside the game: for each holder, the pictures it
// keeps in files and at what size, the painters that paint them, and what follows from them.
// The build paints every holder once and writes its pictures into "Dibujos/"; the game only
// loads them (the accessors of formularios.h), and a test checks the files against a fresh paint.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "assets/formularios.h"

// The pictures' folder, beside the game.
inline constexpr const char* CarpetaDibujos = "Dibujos";

// One picture a holder keeps in a file, "<Nombre>.bmp" in the pictures' folder.
struct PiezaGuardada {
    std::string Nombre;  // "FormNave.TiraNave"
    Superficie* Dibujo;
    int32_t Ancho, Alto;  // the size the game draws from; a file of any other is refused
};

// How a holder comes about, painted or loaded: its pictures, the painters that paint them all
// (each picture starts white at its size), and what is made either way once they are there
// (buffers, row spans).
struct Receta {
    std::vector<PiezaGuardada> Piezas;
    std::function<void()> Pinta;
    std::function<void()> Completa;
};

Receta RecetaDe(TipoFormMapa& f);
Receta RecetaDe(TipoFormSprites& f);
Receta RecetaDe(TipoFormSpritesSpectrum& f);
Receta RecetaDe(TipoFormNave& f);
Receta RecetaDe(TipoFormOvnis& f);
Receta RecetaDe(TipoFormNubes& f);
Receta RecetaDe(TipoFormNodriza& f);
Receta RecetaDe(TipoFormNodrizaV& f);

// The four headings of the nine vehicles, as pieces "<holder>.VehiculoN0" ... "<holder>.VehiculoO8":
// northwards 32 x 96 (model 0), 24 x 56 (1..4) or 24 x 48 (5..8); east and west turned.
void PiezasVehiculos(std::vector<PiezaGuardada>& piezas, const std::string& formulario,
                     Superficie (&n)[9], Superficie (&s)[9], Superficie (&e)[9], Superficie (&o)[9]);

// Paints a holder afresh (the build, and the test that holds the files to the painters).
void PintaReceta(const Receta& r);
// Loads a holder's pictures from `carpeta`: only regular files of the expected size. False with
// one line naming the file and the fault in `error`; the holder is then incomplete.
bool CargaReceta(const Receta& r, const std::string& carpeta, std::string& error);

// Hands a holder painted by the caller to its accessor, which then returns it instead of loading
// one (the build, painting the main window's background from the holders it just painted).
// Nothing happens when the accessor already has one.
template <class T>
void InstalaFormulario(std::unique_ptr<T> f);

// The main window's background, painted by the build from the holders ("FormPrincipal.Lienzo.bmp"
// in the pictures' folder), so that the window can show before the big pictures are loaded.
inline constexpr const char* NombreFondoPrincipal = "FormPrincipal.Lienzo";
// Loads it into `s` (1920 x 1080); throws ErrorArranque naming the file when it cannot be used.
void CargaFondoPrincipal(Superficie& s);

// Calls f.template operator()<T>(nombre) for each of the eight holder types.
template <class F>
void PorCadaFormulario(F&& f) {
    f.template operator()<TipoFormMapa>("FormMapa");
    f.template operator()<TipoFormSprites>("FormSprites");
    f.template operator()<TipoFormSpritesSpectrum>("FormSpritesSpectrum");
    f.template operator()<TipoFormNave>("FormNave");
    f.template operator()<TipoFormOvnis>("FormOvnis");
    f.template operator()<TipoFormNubes>("FormNubes");
    f.template operator()<TipoFormNodriza>("FormNodriza");
    f.template operator()<TipoFormNodrizaV>("FormNodrizaV");
}
