// The shape toolkit: turning direction, hard edges, agreement of image, mask and shadow.
#include <gtest/gtest.h>

#include "assets/pincel.h"
#include "tests/apoyo/hojas.h"

namespace {

// An arrow pointing up: its mass lies ahead of the centre, so the centroid shows the heading.
Dibujo Flecha() {
    Dibujo d;
    d.PoligonoSimetrico({{0, -28}, {14, -4}, {5, -4}, {5, 10}}, RGB(200, 40, 40)).relieve = Relieve::Bisel;
    d.Circulo({0, -10}, 5, RGB(40, 40, 200)).relieve = Relieve::Cupula;
    return d;
}

TEST(Pincel, RumboGiraEnSentidoHorarioSobreElCentro) {
    Dibujo d = Flecha();
    Superficie s(64, 64);
    struct Caso { int k; double grados; };
    for (Caso c : {Caso{0, 0}, Caso{3, 33.75}, Caso{8, 90}, Caso{13, 146.25}, Caso{24, 270}, Caso{29, 326.25}}) {
        Cobertura cob = Rasteriza(d, 64, 64, ColocaRumbo(64, 64, c.k, 11.25f));
        PonMascara(s, 0, 0, cob);
        double largo;
        double a = RumboSilueta(s, {0, 0, 64, 64}, &largo);
        EXPECT_GT(largo, 3) << c.k;
        EXPECT_NEAR(DiferenciaAngulo(a, c.grados), 0, 2.0) << "heading " << c.k;
    }
}

TEST(Pincel, ImagenMascaraYSombraSalenDeLaMismaCobertura) {
    Dibujo d = Flecha();
    d.Anillo({0, 14}, 9, 3, RGB(20, 160, 20)).relieve = Relieve::Bisel;
    Superficie s(3 * 64, 64);
    for (int k : {0, 5, 11, 20}) {
        Cobertura c = Rasteriza(d, 64, 64, ColocaRumbo(64, 64, k, 11.25f));
        PonImagen(s, 0, 0, c);
        PonMascara(s, 64, 0, c);
        PonSombra(s, 128, 0, c);
        EXPECT_TRUE(ImagenDentroDeMascara(s, {0, 0, 64, 64}, s, 64, 0));
        EXPECT_TRUE(MascaraPura(s, {64, 0, 64, 64}));
        EXPECT_TRUE(SombraPura(s, {128, 0, 64, 64}));
        EXPECT_TRUE(MismaSilueta(s, {64, 0, 64, 64}, s, 128, 0));
        EXPECT_TRUE(MismaSilueta(s, {0, 0, 64, 64}, s, 64, 0));
    }
}

TEST(Pincel, BordeDuroAMitadDeCoberturaYHuecos) {
    // A box from x 2.5 to 5.5 covers pixels 2 (half) to 5 (half): half coverage is inside.
    Dibujo d;
    d.Caja(2.5f, 0, 5.5f, 8, RGB(10, 20, 30));
    Colocacion c;
    c.centro = {0, 0};
    Cobertura cob = Rasteriza(d, 8, 8, c);
    for (int x = 0; x < 8; x++) EXPECT_EQ(cob.Dentro(x, 3), x >= 2 && x <= 5) << x;
    // A cut removes what lies under it; a later figure covers the hole again.
    d.Caja(3, 0, 5, 8, Negro).borra = true;
    d.Caja(0, 6, 8, 8, RGB(1, 2, 3));
    cob = Rasteriza(d, 8, 8, c);
    EXPECT_FALSE(cob.Dentro(4, 3));
    EXPECT_TRUE(cob.Dentro(4, 7));
    EXPECT_EQ(cob.ColorEn(4, 7), RGB(1, 2, 3));
    // Recorta keeps only what another coverage holds too.
    Dibujo otro;
    otro.Caja(0, 0, 3, 8, Negro);
    cob.Recorta(Rasteriza(otro, 8, 8, c));
    EXPECT_TRUE(cob.Dentro(2, 3));
    EXPECT_FALSE(cob.Dentro(5, 3));
}

TEST(Pincel, UnaFiguraSigueValiendoMientrasSeAnadenOtras) {
    // Painters keep the figure a call returns and set it up after drawing more.
    Dibujo d;
    Figura& primera = d.Circulo({2, 2}, 1.5f, Negro);
    Figura& trazo = d.Trazo({0, 0}, {7, 7}, 0.5f, Negro);
    for (int i = 0; i < 100; i++) d.Caja(0, 0, 1, 1, Negro);
    Dibujo otro;
    otro.Caja(6, 0, 8, 2, Negro);
    d.Anade(otro, 0, 0);
    primera.color = RGB(9, 8, 7);
    trazo.ranura = 2;
    EXPECT_EQ(d.figuras[0].color, RGB(9, 8, 7));
    EXPECT_EQ(d.figuras[1].ranura, 2);
    // The sampling still names each figure by its place in the drawing.
    Colocacion c;
    c.centro = {0, 0};
    Muestreo m = Muestrea(d, 8, 8, c);
    EXPECT_EQ(m.figura[(size_t(1) * 8 + 7) * 16 + 5], int16_t(d.figuras.size() - 1));
}

TEST(Pincel, RejillaPoneLineasTrasCadaCelda) {
    Superficie s(130, 65);
    Rejilla(s, 65, 65);
    EXPECT_TRUE(SeparadorVertical(s, 64));
    EXPECT_TRUE(SeparadorVertical(s, 129));
    EXPECT_TRUE(SeparadorHorizontal(s, 64));
    EXPECT_EQ(s.Pixel(63, 10), RGB(255, 255, 255));
}

TEST(Pincel, AzarEsDeterminista) {
    Azar a(7), b(7), c(8);
    uint32_t x = a.Entero();
    EXPECT_EQ(x, b.Entero());
    EXPECT_NE(x, c.Entero());
    for (int i = 0; i < 1000; i++) {
        int v = a.Entre(-3, 3);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, 3);
    }
}

}  // namespace
