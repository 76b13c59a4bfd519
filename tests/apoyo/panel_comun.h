// What the panel and screen tests share: a clean game at a given level, sheets and a window
// background with patterns that tell every source pixel apart, readers of what the panel shows,
// and a script of steps that drive the modal screens through the null backend.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "assets/formularios.h"
#include "base/estado.h"
#include "game/panel.h"
#include "platform/nulo.h"
#include "platform/plataforma.h"

// The screens' top-left corner on the screen: 7000 x 3100 twips.
constexpr int XPantalla = 467, YPantalla = 207;

// A modal screen was still up when the script had nothing more to do.
struct Colgado {};

// What the set-up and the end of the game report through the call hook, in order.
inline std::vector<std::string> LlamadasTrazadas;
inline void TrazaLlamadas() {
    LlamadasTrazadas.clear();
    TrazaLlamada = [](const char* nombre) { LlamadasTrazadas.push_back(nombre); };
}

class PanelPrueba : public ::testing::Test {
protected:
    // Patterns: every Barras pixel encodes its own place, the window background its place too.
    static Color BarraEn(int x, int y) { return Color(x * 1000 + y); }
    static Color FondoEn(int x, int y) { return RGB(x * 7 + 1, y * 13 + 2, (x + y) | 1); }
    // Digit d: a black mask on about two thirds of the cell, a colour of its own inside it.
    static bool NegroEn(int d, int cx, int cy) { return (cx + cy + d) % 3 != 0; }
    static Color TintaDe(int d) { return RGB(250 - 12 * d, 240, 200 + d); }

    void SetUp() override {
        for (auto [hoja, copia] : Hojas()) {
            copia->Crea(hoja->Ancho, hoja->Alto);
            BitBlt(*copia, 0, 0, hoja->Ancho, hoja->Alto, *hoja, 0, 0, Rop::SRCCOPY);
        }
        Reinicia();
    }

    // A clean game with the patterns in place; a table of cases calls it before each case.
    void Reinicia() {
        NuloReinicia();
        ReiniciaEstado();
        LlamadasTrazadas.clear();
        TipoFormSprites& s = FormSprites();
        for (int y = 0; y < 1000; y++)
            for (int x = 0; x < 384; x++) s.Barras.PonPixel(x, y, BarraEn(x, y));
        for (int d = 0; d < 10; d++)
            for (int cy = 0; cy < 27; cy++)
                for (int cx = 0; cx < 17; cx++) {
                    bool negro = NegroEn(d, cx, cy);
                    s.Numeros.PonPixel(18 + cx, 28 * d + cy, negro ? RGB(0, 0, 0) : RGB(255, 255, 255));
                    s.Numeros.PonPixel(cx, 28 * d + cy, negro ? TintaDe(d) : RGB(255, 255, 255));
                }
        Superficie& w = FormPrincipal.Lienzo;
        for (int y = 0; y < w.Alto; y++)
            for (int x = 0; x < w.Ancho; x++) w.PonPixel(x, y, FondoEn(x, y));
        MuestraVentanaPrincipal(FormPrincipal);
        PicVisible.Visible = true;
        PicMapitaBuf.Visible = true;
        // Nothing to stumble on should the level set-up place people on the map.
        for (auto& columna : MapaCeldas)
            for (auto& celda : columna) celda = ClaseAcera;

        PanelX = 72;
        PanelY = 226;
        IniciaBarras();
        // The start-up saves these before any number is painted.
        BitBlt(s.FondoPorcentaje, 0, 0, 50, 43, w, PanelX + 22, PanelY + 246, Rop::SRCCOPY);
        BitBlt(s.FondoNumeros, 0, 0, 130, 450, w, PanelX + 200, PanelY, Rop::SRCCOPY);
        BitBlt(s.FondoNumerosMoviles, 0, 0, 100, 320, w, 1790, 150, Rop::SRCCOPY);
    }

    void TearDown() override {
        NuloAlBombear(nullptr);
        NuloReinicia();
        TrazaLlamada = nullptr;
        for (auto [hoja, copia] : Hojas())
            BitBlt(*hoja, 0, 0, hoja->Ancho, hoja->Alto, *copia, 0, 0, Rop::SRCCOPY);
    }

    // The state at the start of a level of levels 1 to 4, or of level 5.
    static void PonNivel(int fase) {
        Fase = uint8_t(fase);
        UmbralPorcentaje = fase >= 5 ? 0 : 40 + 10 * fase;
        NumGente = Libres = fase >= 5 ? 0 : 100;
        Abducidas = Salvadas = Liberadas = Muertas = 0;
        Escudo = Energia = 100;
        NumOvnis = OvnisRestantes = uint8_t(fase >= 5 ? 1 : 20 + 10 * fase);
        NumDrones = DronesRestantes = uint8_t(fase >= 5 ? 100 : 10 + 10 * fase);
        NumNodrizas = 4;
        NodrizasDestruidas = 0;
    }
    // The start-up's burst of panel painting.
    static void PintaPanel() {
        PintaContadores();
        PintaEnemigos();
        PintaEscudoEnergia();
        PintaBarraPersonas();
    }

    // The digit painted in the 17 x 27 cell at (x, y) of the main window, -1 for the untouched
    // background, -2 for anything else.
    static int CifraEn(int x, int y) {
        const Superficie& w = FormPrincipal.Lienzo;
        bool fondo = true;
        for (int cy = 0; cy < 27 && fondo; cy++)
            for (int cx = 0; cx < 17 && fondo; cx++) fondo = w.Pixel(x + cx, y + cy) == FondoEn(x + cx, y + cy);
        if (fondo) return -1;
        for (int d = 0; d < 10; d++) {
            bool igual = true;
            for (int cy = 0; cy < 27 && igual; cy++)
                for (int cx = 0; cx < 17 && igual; cx++)
                    igual = w.Pixel(x + cx, y + cy) ==
                            (NegroEn(d, cx, cy) ? TintaDe(d) : FondoEn(x + cx, y + cy));
            if (igual) return d;
        }
        return -2;
    }
    // The number shown from (x, y) on, read digit by digit up to the background; "?" marks a
    // cell that is neither.
    static std::string LeeNumero(int x, int y) {
        std::string s;
        for (int i = 0; i < 6; i++) {
            int d = CifraEn(x + 20 * i, y);
            if (d == -1) break;
            s += d == -2 ? '?' : char('0' + d);
        }
        return s;
    }
    // Whether the main window's box (x, y, w, h) is a piece of the Barras column that starts at
    // `columna`, cut from its top.
    static bool EsBarra(int columna, int x, int y, int ancho, int alto) {
        for (int j = 0; j < alto; j++)
            for (int i = 0; i < ancho; i++)
                if (FormPrincipal.Lienzo.Pixel(x + i, y + j) != BarraEn(columna + i, j)) return false;
        return true;
    }
    static bool EsFondo(int x, int y, int ancho, int alto) {
        for (int j = 0; j < alto; j++)
            for (int i = 0; i < ancho; i++)
                if (FormPrincipal.Lienzo.Pixel(x + i, y + j) != FondoEn(x + i, y + j)) return false;
        return true;
    }
    // Whether the screen shows picture p with its top-left corner at (x, y).
    static bool PantallaMuestra(const Superficie& p, int x, int y) {
        Superficie pantalla = NuloPantalla();
        for (int j = 0; j < p.Alto; j++)
            for (int i = 0; i < p.Ancho; i++)
                if (pantalla.Pixel(x + i, y + j) != p.Pixel(i, j)) return false;
        return true;
    }

    // Each step runs at a pump once the event queue is empty (typically it looks at the screen
    // and queues keys). Pumping on long after the last step with a screen still up means it
    // never closed (the final ascent pumps on with none).
    void Guion(std::vector<std::function<void()>> pasos) {
        pasos_ = std::move(pasos);
        siguiente_ = 0;
        NuloAlBombear([this](uint64_t) {
            if (NuloEventosPendientes() > 0) return;
            if (siguiente_ < pasos_.size()) {
                ociosos_ = 0;
                pasos_[siguiente_++]();
            } else if (NuloHayModal() && ++ociosos_ > 1000) {
                throw Colgado{};
            }
        });
    }
    size_t PasosHechos() const { return siguiente_; }

private:
    std::vector<std::pair<Superficie*, Superficie*>> Hojas() {
        TipoFormSprites& s = FormSprites();
        return {{&s.Barras, &copias_[0]}, {&s.Numeros, &copias_[1]}, {&s.FondoPorcentaje, &copias_[2]},
                {&s.FondoNumeros, &copias_[3]}, {&s.FondoNumerosMoviles, &copias_[4]}};
    }
    Superficie copias_[5];
    std::vector<std::function<void()>> pasos_;
    size_t siguiente_ = 0;
    int ociosos_ = 0;
};
