// Developer tool: writes every picture of the catalogue to a PNG file (one per picture), and a
// few scenes that put the sprites on a town-like ground the way the game draws them (shadow
// with AND at its offset, mask with MERGEPAINT, image with AND), to review fringes and halos.
//   vuelca_catalogo [folder] [--sin-mapa]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/catalogo.h"
#include "assets/formularios.h"
#include "assets/geometria_nave.h"
#include "assets/pincel.h"
#include "tools/comun_png.h"

namespace {

// Loads the picture catalogue, saves its pictures one by one and then composes scenes from them.
// CargaCatalogo runs before anything is drawn or saved, and MapaSpectrum is read before
// EscenaSpectrum needs it. A scene takes its ground from Suelo, or from the mini-map, blits
// sprites on it and hands the result to Guarda, which writes into Carpeta.
std::string Carpeta;
// Counts failed writes. The run goes on after one, and main turns the count into the exit code at
// the end.
int Fallos = 0;

void Guarda(const Superficie& s, const std::string& nombre) {
    // An empty picture is skipped without a message and does not count as a failure.
    if (s.Ancho == 0 || s.Alto == 0) return;
    std::string ruta = Carpeta + "/" + nombre + ".png";
    if (!GuardaPNG(s, ruta)) {
        std::fprintf(stderr, "vuelca_catalogo: cannot write %s\n", ruta.c_str());
        Fallos++;
    }
}

// ---------------------------------------------------------------- composing as the game does

// A sprite in the game's passes: shadow (if any) at its offset, then mask, then image.
void Sprite(Superficie& d, int x, int y, int w, int h, const Superficie& s, int ix, int iy, int mx, int my,
            int sombraX = -1, int sombraY = -1, int ox = -60, int oy = 80) {
    // A negative sombraX means no shadow. SRCAND leaves the ground as it is where the source is
    // white; MERGEPAINT ORs in the inverted mask, so black mask pixels turn the ground white. The
    // image is then ANDed into that white hole: ground 56 becomes FF, and FF AND 96 gives 96.
    // Swapping mask and image would leave a white shape, and a later shadow would darken the
    // sprite.
    if (sombraX >= 0) BitBlt(d, x + ox, y + oy, w, h, s, sombraX, sombraY, Rop::SRCAND);
    BitBlt(d, x, y, w, h, s, mx, my, Rop::MERGEPAINT);
    BitBlt(d, x, y, w, h, s, ix, iy, Rop::SRCAND);
}

// The retro town, read from the file the generator writes beside the programs (the game loads
// it the same way at start-up); empty when it is not there.
Superficie MapaSpectrum;

// Ground to compose on: a piece of the town picture when it has been painted, else a
// stand-in of roads, pavements, roofs and grass.
Superficie Suelo(int w, int h, int desdeX, int desdeY, bool spectrum = false) {
    Superficie s(w, h);
    const Superficie& mapa = spectrum ? MapaSpectrum : FormMapa().PicMapa;
    // The piece must lie wholly inside the town picture and its middle pixel must not be white.
    // For 1100 x 640 from (2000, 2000) that takes a picture of at least 3100 x 2640 and probes
    // (2550, 2320). The size tests come first, so Pixel is not called on a picture that is too
    // small.
    bool pintado = mapa.Ancho >= desdeX + w && mapa.Alto >= desdeY + h &&
                   mapa.Pixel(desdeX + w / 2, desdeY + h / 2) != Blanco;
    if (pintado) {
        BitBlt(s, 0, 0, w, h, mapa, desdeX, desdeY, Rop::SRCCOPY);
        return s;
    }
    PintaPorPixel(s, 0, 0, w, h, [&](int x, int y) -> Color {
        // Cells of 40 pixels; each fifth column and row is street, which leaves blocks of 4 x 4
        // cells. At x = 210, cx is 5, so that pixel is street.
        int cx = x / 40, cy = y / 40;
        bool calle = cx % 5 == 0 || cy % 5 == 0;
        if (spectrum) return calle ? RGB(0, 0, 0) : ((cx + cy) % 2 ? RGB(0, 0, 215) : RGB(0, 215, 0));
        if (calle) {
            // A line one pixel wide along the middle of the street cell, 10 pixels drawn and 10
            // left out.
            bool raya = (cx % 5 == 0 && x % 40 == 19 && y % 20 < 10) || (cy % 5 == 0 && y % 40 == 19 && x % 20 < 10);
            return raya ? RGB(230, 230, 220) : RGB(86, 88, 94);
        }
        if (x % 40 < 3 || y % 40 < 3) return RGB(176, 174, 166);
        float r = Ruido(float(x), float(y), 9, 3);
        // Chooses by whole block, not by cell: grass where the block's column and row add up to a
        // multiple of 3, such as (0, 0) or (1, 2).
        if ((cx / 5 + cy / 5) % 3 == 0) return RGB(60 + int(40 * r), 130 + int(50 * r), 55);
        return (cx + cy) % 2 ? RGB(150, 70 + int(20 * r), 52) : RGB(120, 124, 134);
    });
    return s;
}

void EscenaNaves() {
    const TipoFormNave& n = FormNave();
    Superficie d = Suelo(1100, 640, 2000, 2000);
    for (int k = 0; k < 32; k++) {
        // 32 frames in four rows of eight. Alternating c between 1 and 10 shows the flame at two
        // of the offsets DesplazamientoChorro can give.
        int x = 90 + 128 * (k % 8), y = 20 + 160 * (k / 8), c = (k % 2) ? 10 : 1;
        int32_t fx, fy;
        DesplazamientoChorro(k, c, fx, fy);
        int f = k % 3;
        // tirachorro stacks three bands of 3 x 36 = 108 rows: images from 0, masks from 108 and
        // shadows from 216. The shadow's -60, +80 matches Sprite's default, so flame and craft
        // cast theirs together.
        BitBlt(d, x + fx, y + fy, 35, 35, n.tirachorro, 36 * k, 108 + 36 * f, Rop::MERGEPAINT);
        BitBlt(d, x + fx, y + fy, 35, 35, n.tirachorro, 36 * k, 36 * f, Rop::SRCAND);
        BitBlt(d, x + fx - 60, y + fy + 80, 35, 35, n.tirachorro, 36 * k, 216 + 36 * f, Rop::SRCAND);
        // Drawn after the flame, so the craft covers it. The four image rows share one mask row at
        // 4 x 65 = 260 and one shadow row at 325.
        Sprite(d, x, y, 64, 64, n.TiraNave, 65 * k, 65 * (k % 4), 65 * k, 260, 65 * k, 325);
    }
    Guarda(d, "escena_naves");
}

void EscenaArmas() {
    const TipoFormNave& n = FormNave();
    const TipoFormOvnis& o = FormOvnis();
    Superficie d = Suelo(1100, 900, 2400, 2600);
    // The step of 55 * 2 takes each second column of the strip, from 0 to 30.
    for (int k = 0; k < 16; k++)
        Sprite(d, 70 + 64 * k, 10, 54, 54, n.Misil, 55 * 2 * k, 0, 55 * 2 * k, 55, 55 * 2 * k, 110);
    // UFOs: damage 0..4, free then carrying, shadow at altitude 70.
    for (int r = 0; r < 10; r++) {
        // The image row follows r, but mask and shadow follow the damage alone, so free and
        // carrying UFOs share them. For r = 7 the image is at (65, 455) and the mask at (195,
        // 130).
        int x = 80 + 100 * r, y = 170, cuadro = r % 3, dano = r % 5;
        BitBlt(d, x - 70, y + 70, 64, 64, o.TiraOvni, 260, 65 * dano, Rop::SRCAND);
        BitBlt(d, x, y, 64, 64, o.TiraOvni, 195, 65 * dano, Rop::MERGEPAINT);
        BitBlt(d, x, y, 64, 64, o.TiraOvni, 65 * cuadro, 65 * r, Rop::SRCAND);
    }
    // Explosion frames stretched to 128.
    for (int f = 0; f < 9; f++) {
        // A step of 120 for tiles of 128 lets neighbours overlap by 8 pixels, so the ninth ends at
        // 1098, inside the ground's 1100.
        int x = 10 + 120 * f, y = 340;
        StretchBlt(d, x, y, 128, 128, n.TiraExplosion, 64 * f, 65, 64, 64, Rop::MERGEPAINT);
        StretchBlt(d, x, y, 128, 128, n.TiraExplosion, 64 * f, 1, 64, 64, Rop::SRCAND);
    }
    // The craft with its effects: hull-hit flash, shield glow, hit flash, border spark.
    for (int i = 0; i < 4; i++) {
        int x = 100 + 250 * i, y = 580;
        // The glow is a single MERGEPAINT pass that only lightens the ground. It goes before the
        // craft, which stays on top; 28 = (120 - 64) / 2 centres it.
        if (i == 1) BitBlt(d, x - 28, y - 28, 120, 120, n.escudobola, 0, 0, Rop::MERGEPAINT);
        if (i == 2) BitBlt(d, x - 28, y - 28, 120, 120, n.escudobola, 121, 0, Rop::MERGEPAINT);
        Sprite(d, x, y, 64, 64, n.TiraNave, 0, 0, 0, 260, 0, 325);
        if (i == 0) Sprite(d, x - 32, y - 32, 140, 140, n.ImpactoVerde, 0, 0, 0, 141);
        if (i == 3) {
            int32_t cx, cy;
            // PuntoCanon gives a point relative to the craft's corner; taking off 70, half of 140,
            // centres the spark on it.
            PuntoCanon(0, cx, cy);
            Sprite(d, x + cx - 70, y + cy - 70, 140, 140, n.Chispazo, 0, 0, 0, 141);
        }
    }
    // The laser's yellow burst on a UFO.
    Sprite(d, 80, 780, 64, 64, o.TiraOvni, 0, 0, 195, 0);
    // 38 = (140 - 64) / 2 centres the burst on the UFO.
    Sprite(d, 80 - 38, 780 - 38, 140, 140, o.ImpactoAmarillo, 0, 0, 0, 141);
    Guarda(d, "escena_armas");
}

void EscenaNodrizas() {
    Superficie d = Suelo(1300, 1000, 1000, 1000);
    const Superficie& v = FormNodrizaV().Nave;
    const Superficie& l = FormNodriza().Nave;
    // Image, mask and shadow lie 401 rows apart. The second ship uses column 401, the next frame,
    // in the three passes.
    Sprite(d, 100, 60, 400, 400, v, 0, 0, 0, 401, 0, 802);
    Sprite(d, 700, 60, 400, 400, l, 401, 0, 401, 401, 401, 802);
    // The panel icon: frame 0 stretched to 192.
    StretchBlt(d, 150, 600, 192, 192, v, 0, 401, 400, 400, Rop::MERGEPAINT);
    StretchBlt(d, 150, 600, 192, 192, v, 0, 0, 400, 400, Rop::SRCAND);
    // Here mask and image are two separate pictures, so both are read from (0, 0).
    BitBlt(d, 550, 650, 50, 50, FormNodrizaV().NodricitaM, 0, 0, Rop::MERGEPAINT);
    BitBlt(d, 550, 650, 50, 50, FormNodrizaV().NodricitaN, 0, 0, Rop::SRCAND);
    Guarda(d, "escena_nodrizas");
}

void EscenaNubes() {
    const TipoFormNubes& n = FormNubes();
    Superficie d = Suelo(1400, 1000, 3000, 3000);
    // Light clouds need one MERGEPAINT pass: the darker the cloud pixel, the more it lightens the
    // ground, and white changes nothing. The last blit uses Nube1 again with AND, which darkens
    // the ground instead, as in a storm.
    BitBlt(d, 0, 0, 629, 356, n.Nube1, 0, 0, Rop::MERGEPAINT);
    BitBlt(d, 700, 0, 495, 340, n.Nube2, 0, 0, Rop::MERGEPAINT);
    BitBlt(d, 0, 450, 708, 462, n.Nube3, 0, 0, Rop::MERGEPAINT);
    BitBlt(d, 750, 450, 629, 356, n.Nube1, 0, 0, Rop::SRCAND);
    Guarda(d, "escena_nubes");
}

void EscenaAscenso() {
    const TipoFormNave& n = FormNave();
    Superficie d = Suelo(1100, 700, 2600, 2200);
    // With no shadow arguments, sombraX stays -1 and the shadow pass is skipped.
    Sprite(d, 20, 20, 64, 64, n.TiraNave, 65 * 16, 0, 65 * 16, 260);
    for (int k = 0; k <= 10; k++) {
        int x = 100 + 90 * k - k, y = 20;
        // The mask stands beside the image here, at column 85, and the frames run downwards in
        // steps of 66.
        StretchBlt(d, x, y, 84, 65, n.NaveFrente, 85, 66 * k, 84, 65, Rop::MERGEPAINT);
        StretchBlt(d, x, y, 84, 65, n.NaveFrente, 0, 66 * k, 84, 65, Rop::SRCAND);
    }
    // The same picture is stretched to three sizes, from 84 x 20 up to 1040 x 260; its mask starts
    // at row 215, below the image.
    StretchBlt(d, 1000 - 1, 40, 84, 20, n.NaveGrande, 0, 215, 1024, 214, Rop::MERGEPAINT);
    StretchBlt(d, 1000 - 1, 40, 84, 20, n.NaveGrande, 0, 0, 1024, 214, Rop::SRCAND);
    StretchBlt(d, 30, 150, 488, 121, n.NaveGrande, 0, 215, 1024, 214, Rop::MERGEPAINT);
    StretchBlt(d, 30, 150, 488, 121, n.NaveGrande, 0, 0, 1024, 214, Rop::SRCAND);
    StretchBlt(d, 30, 300, 1040, 260, n.NaveGrande, 0, 215, 1024, 214, Rop::MERGEPAINT);
    StretchBlt(d, 30, 300, 1040, 260, n.NaveGrande, 0, 0, 1024, 214, Rop::SRCAND);
    Guarda(d, "escena_ascenso");
}

void EscenaMinimapa() {
    const TipoFormNave& n = FormNave();
    Superficie d(400, 400);
    PintaMapita(d);
    // A white middle pixel is taken as a map that was not painted, the same sign Suelo uses.
    if (d.Pixel(200, 200) == Blanco) {
        Superficie s = Suelo(400, 400, 0, 0);
        BitBlt(d, 0, 0, 400, 400, s, 0, 0, Rop::SRCCOPY);
    }
    for (int k = 0; k < 8; k++) {
        int mx = 20 + 45 * k, my = 30;
        // The factor 4 picks each fourth frame, so eight craft span columns 0 to 28.
        BitBlt(d, mx, my, 16, 16, n.TiraNavita, 16 * 4 * k, 16, Rop::MERGEPAINT);
        BitBlt(d, mx, my, 16, 16, n.TiraNavita, 16 * 4 * k, 0, Rop::SRCAND);
        // The ring is 37 wide and the craft 16, so moving it back by 10 centres it to within half
        // a pixel.
        BitBlt(d, mx - 10, my - 10, 37, 37, n.Aro, 39, 1, Rop::MERGEPAINT);
        BitBlt(d, mx - 10, my - 10, 37, 37, n.Aro, 1, 1, Rop::SRCAND);
    }
    const TipoFormOvnis& o = FormOvnis();
    for (int i = 0; i < 6; i++) {
        int x = 30 + 40 * i, y = 120;
        // One mask at column 3 x 17 = 51 serves the six images, laid out three to a row.
        BitBlt(d, x, y, 16, 16, o.TiraOvnitos, 51, 0, Rop::MERGEPAINT);
        BitBlt(d, x, y, 16, 16, o.TiraOvnitos, 17 * (i % 3), 17 * (i / 3), Rop::SRCAND);
    }
    BitBlt(d, 100, 200, 50, 50, FormNodrizaV().NodricitaM, 0, 0, Rop::MERGEPAINT);
    BitBlt(d, 100, 200, 50, 50, FormNodrizaV().NodricitaN, 0, 0, Rop::SRCAND);
    Guarda(d, "escena_minimapa");
}

void EscenaSpectrum() {
    const TipoFormSpritesSpectrum& e = FormSpritesSpectrum();
    Superficie d = Suelo(1100, 1000, 1600, 1600, true);
    for (int k = 0; k < 8; k++) {
        int x = 80 + 128 * k, y = 10, h = 4 * k;
        // The shadow reuses the mask row: ANDed, its black shape darkens the ground. It must come
        // before the mask pass, which whitens the craft's place.
        BitBlt(d, x - 60, y + 80, 64, 64, e.TiraNave, 65 * h, 260, Rop::SRCAND);
        BitBlt(d, x, y, 64, 64, e.TiraNave, 65 * h, 260, Rop::MERGEPAINT);
        BitBlt(d, x, y, 64, 64, e.TiraNave, 65 * h, 65 * (k % 4), Rop::SRCAND);
    }
    for (int r = 0; r < 10; r++) {
        int x = 80 + 100 * r, y = 190, cuadro = r % 4, dano = r % 5;
        // Unlike the strip in EscenaArmas, this one has four frames and a mask for each, from
        // column 260; the mask doubles as the shadow.
        BitBlt(d, x - 40, y + 40, 64, 64, e.TiraOvni, 260 + 65 * cuadro, 65 * dano, Rop::SRCAND);
        BitBlt(d, x, y, 64, 64, e.TiraOvni, 260 + 65 * cuadro, 65 * dano, Rop::MERGEPAINT);
        BitBlt(d, x, y, 64, 64, e.TiraOvni, 65 * cuadro, 65 * r, Rop::SRCAND);
    }
    BitBlt(d, 100 - 60, 330 + 80, 400, 400, e.Nave, 0, 401, Rop::SRCAND);
    BitBlt(d, 100, 330, 400, 400, e.Nave, 0, 401, Rop::MERGEPAINT);
    BitBlt(d, 100, 330, 400, 400, e.Nave, 0, 0, Rop::SRCAND);
    for (int i = 0; i < 16; i++) {
        int x = 600 + 30 * (i % 8), y = 360 + 30 * (i / 8);
        // Masks and images are in two sheets with the same layout, so both passes must use the
        // same cell.
        BitBlt(d, x, y, 24, 24, e.TiragenteM, 25 * i, 25 * (i % 4), Rop::MERGEPAINT);
        BitBlt(d, x, y, 24, 24, e.TiraGenteP, 25 * i, 25 * (i % 4), Rop::SRCAND);
    }
    for (int i = 0; i < 4; i++) {
        int x = 600 + 60 * i, y = 450;
        // 196 = 4 x 49, so this shows each fourth frame.
        BitBlt(d, x, y, 48, 48, e.GenteCayendo, 196 * i, 49, Rop::MERGEPAINT);
        BitBlt(d, x, y, 48, 48, e.GenteCayendo, 196 * i, 0, Rop::SRCAND);
    }
    for (int m = 0; m < 9; m++) {
        // Vehicles are copied as opaque rectangles, with no mask pass, at the size each picture
        // has.
        BitBlt(d, 560 + 40 * m, 540, e.VehiculoN[m].Ancho, e.VehiculoN[m].Alto, e.VehiculoN[m], 0, 0, Rop::SRCCOPY);
        BitBlt(d, 560 + 40 * m, 660, e.VehiculoS[m].Ancho, e.VehiculoS[m].Alto, e.VehiculoS[m], 0, 0, Rop::SRCCOPY);
        BitBlt(d, 560 + 100 * (m % 5), 780 + 40 * (m / 5), e.VehiculoE[m].Ancho, e.VehiculoE[m].Alto, e.VehiculoE[m], 0, 0, Rop::SRCCOPY);
        BitBlt(d, 560 + 100 * (m % 5), 870 + 40 * (m / 5), e.VehiculoO[m].Ancho, e.VehiculoO[m].Alto, e.VehiculoO[m], 0, 0, Rop::SRCCOPY);
    }
    for (int f = 0; f < 3; f++) BitBlt(d, 100 + 70 * f, 850, 64, 64, e.Pincho, 65 * f, 0, Rop::SRCCOPY);
    for (int i = 0; i < 8; i++) {
        BitBlt(d, 350 + 20 * i, 870, 16, 16, e.TiraOvnitos, 68, 0, Rop::MERGEPAINT);
        BitBlt(d, 350 + 20 * i, 870, 16, 16, e.TiraOvnitos, 17 * (i % 4), 17 * (i / 4), Rop::SRCAND);
    }
    Guarda(d, "escena_spectrum");
}

}  // namespace

int main(int argc, char** argv) {
    Carpeta = "catalogo";
    bool conMapa = true;
    for (int i = 1; i < argc; i++) {
        std::string a = argv[i];
        // Any other argument is taken as the folder, and the last one wins.
        if (a == "--sin-mapa") conMapa = false;
        else Carpeta = a;
    }
    std::error_code e;
    std::filesystem::create_directories(Carpeta, e);
    if (e) {
        std::fprintf(stderr, "vuelca_catalogo: cannot create folder %s: %s\n", Carpeta.c_str(), e.message().c_str());
        return 1;
    }
    auto t0 = std::chrono::steady_clock::now();
    CargaCatalogo();
    std::printf("catalogue loaded in %.0f ms\n",
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());

    std::string error;
    if (!CargaBMP(MapaSpectrum, CarpetaPrograma() + "/MapaSpectrum.bmp", error))
        std::fprintf(stderr, "vuelca_catalogo: %s (the retro scene uses a stand-in ground)\n", error.c_str());

    // Every picture the holders keep, named as in the game's Dibujos folder.
    for (const Receta& r : {RecetaDe(FormSprites()), RecetaDe(FormSpritesSpectrum()), RecetaDe(FormNave()),
                            RecetaDe(FormOvnis()), RecetaDe(FormNubes()), RecetaDe(FormNodriza()),
                            RecetaDe(FormNodrizaV())})
        for (const PiezaGuardada& p : r.Piezas) Guarda(*p.Dibujo, p.Nombre);
    // The option leaves out just this file; the scenes still take their ground from the town
    // picture.
    if (conMapa) Guarda(FormMapa().PicMapa, "FormMapa.PicMapa");

    // These screens are not in the recipes above, so each is painted on a new surface of fixed
    // size.
    Superficie p(1920, 1080);
    PintaFondoPrincipal(p); Guarda(p, "FormPrincipal");
    Superficie m(400, 400);
    PintaMapita(m); Guarda(m, "PicMapita");
    Superficie fa(1001, 675);
    PintaPantallaFase(fa); Guarda(fa, "FormFase");
    Superficie en(940, 675);
    PintaEnhorabuena(en); Guarda(en, "FormEnhorabuena");
    Superficie go(518, 435);
    PintaGameOver(go); Guarda(go, "FormGameOver");

    EscenaNaves();
    EscenaArmas();
    EscenaNodrizas();
    EscenaNubes();
    EscenaAscenso();
    EscenaMinimapa();
    EscenaSpectrum();
    return Fallos ? 1 : 0;
}
