// The shared state's reset and the record layouts.
#include <gtest/gtest.h>

#include "base/estado.h"

TEST(Estado, ReiniciaPoneTodoACeroYLasSuperficiesFrescas) {
    ReiniciaEstado();
    Retardo = 500;
    // The far end of each table is dirtied (person 100, mothership 4, cell 159,159), so a reset
    // that stops one entry short fails here.
    Gente[100].X = 7;
    Nodrizas[4].Inactiva = -1;
    MapaCeldas[159][159] = 3;
    CadenaNumero = "42";
    PicScroll.PonPixel(5, 5, RGB(1, 2, 3));
    PicVisible.Visible = true;
    // The first reset only gives a known start; this one has to undo the values written above.
    ReiniciaEstado();
    EXPECT_EQ(Retardo, 0);
    EXPECT_EQ(Gente[100].X, 0);
    EXPECT_EQ(Nodrizas[4].Inactiva, 0);
    EXPECT_EQ(MapaCeldas[159][159], 0);
    EXPECT_TRUE(CadenaNumero.empty());
    // A fresh surface is white, so zeroed pixels, which are black, would fail.
    EXPECT_EQ(PicScroll.Pixel(5, 5), RGB(255, 255, 255));
    EXPECT_FALSE(PicVisible.Visible);
    EXPECT_FALSE(PicVisible.Persistente);
    // Not every flag resets to false: this surface must come back persistent.
    EXPECT_TRUE(PicScroll.Persistente);
    EXPECT_EQ(FormPrincipal.Lienzo.Ancho, 1920);
    EXPECT_EQ(FormPrincipal.Lienzo.Alto, 1080);
    EXPECT_EQ(PicVisible.Izquierda, 456);
    EXPECT_EQ(PicMapitaBuf.Arriba, 652);
    EXPECT_EQ(PicMapita.Ancho, 400);
}

// A lane entry is two bytes and one 16-bit letter.
TEST(Estado, EntradaDeCuatroBytes) { EXPECT_EQ(sizeof(TipoEntrada), 4u); }
