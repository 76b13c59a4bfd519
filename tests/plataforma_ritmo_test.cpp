// The pump's pacing arithmetic on a fake clock.
#include <gtest/gtest.h>

#include "platform/ritmo.h"

namespace {

// Runs n pump calls, each costing `coste` ns of real time, sleeping as told. The clock is
// read as the pump reads it: once for a batch of calls that come back to back. Returns the
// real time they took.
int64_t Bombea(TipoRitmo& r, int64_t& reloj, int64_t n, int64_t coste, int64_t* dormido = nullptr) {
    int64_t inicio = reloj, leido = reloj, llamadas = 0;
    int32_t saltos = 0;
    for (int64_t i = 0; i < n; i++) {
        reloj += coste;
        llamadas++;
        if (saltos > 0 && i + 1 < n) {
            saltos--;
            continue;
        }
        const int64_t transcurrido = reloj - leido;
        int64_t d = r.Bombeo(reloj, llamadas);
        EXPECT_GE(d, 0);
        if (d > 0) {
            EXPECT_GT(d, TipoRitmo::Adelanto);
            reloj += d;
            if (dormido) *dormido += d;
        }
        saltos = TipoRitmo::Saltables(transcurrido, llamadas);
        leido = reloj;
        llamadas = 0;
    }
    return reloj - inicio;
}

}  // namespace

TEST(Ritmo, UnaEsperaContadaDuraLoMismoEnCualquierMaquina) {
    // The default frame delay: 100,001 calls, about 30 ms whether a call costs 5 ns or 200 ns.
    for (int64_t coste : {0, 5, 50, 200}) {
        TipoRitmo r;
        int64_t reloj = 1'000'000'000;
        Bombea(r, reloj, 10, coste);  // start
        int64_t t = Bombea(r, reloj, 100'001, coste);
        EXPECT_NEAR(double(t), 30e6, 1.1e6) << "cost " << coste;
    }
    // A machine slower than the quantum never sleeps and just runs at its own pace.
    TipoRitmo lento;
    int64_t reloj = 0, dormido = 0;
    Bombea(lento, reloj, 10'000, 1000, &dormido);
    EXPECT_EQ(dormido, 0);
}

TEST(Ritmo, ElDibujoEntreBombeosSeDescuentaHastaUnLimite) {
    TipoRitmo r;
    int64_t reloj = 0;
    Bombea(r, reloj, 100'001, 10);
    // 5 ms of drawing, then the frame's counted wait: together they last the counted 30 ms.
    reloj += 5'000'000;
    int64_t t = Bombea(r, reloj, 100'001, 10);
    EXPECT_NEAR(double(t + 5'000'000), 30e6, 1.1e6);
    // A stall of a second is not made up by a burst: the next wait still lasts near its count,
    // less at most the lag allowed.
    reloj += 1'000'000'000;
    t = Bombea(r, reloj, 100'001, 10);
    EXPECT_GE(t, 30'000'000 - TipoRitmo::AtrasoMaximo - 1'100'000);
    EXPECT_LE(t, 30'000'000);
}

TEST(Ritmo, CopiasCompletasSeparadasPorUnCientoVeinteavo) {
    TipoRitmo r;
    EXPECT_EQ(r.EsperaCopia(5'000'000), 0);  // the first one never waits
    r.CopiaMostrada(5'000'000);
    EXPECT_EQ(r.EsperaCopia(7'000'000), 5'000'000 + TipoRitmo::PeriodoCopia - 7'000'000);
    EXPECT_EQ(r.EsperaCopia(5'000'000 + TipoRitmo::PeriodoCopia), 0);
    EXPECT_EQ(r.EsperaCopia(40'000'000), 0);
    // A sequence that copies as fast as it can shows at most 120 copies a second.
    int64_t reloj = 100'000'000;
    for (int i = 0; i < 120; i++) {
        reloj += 100'000;  // drawing
        reloj += r.EsperaCopia(reloj);
        r.CopiaMostrada(reloj);
    }
    EXPECT_NEAR(double(reloj - 100'000'000), 1e9, 10e6);
}

TEST(Ritmo, SoloLasLlamadasSeguidasCompartenUnaLectura) {
    // A counted wait's loop reads the clock once a batch; calls with drawing between them, or a
    // batch that met some, read it every time.
    EXPECT_EQ(TipoRitmo::Saltables(16 * 5, 16), TipoRitmo::Lote - 1);
    EXPECT_EQ(TipoRitmo::Saltables(5, 1), TipoRitmo::Lote - 1);
    EXPECT_EQ(TipoRitmo::Saltables(20'000, 1), 0);
    EXPECT_EQ(TipoRitmo::Saltables(16 * 5 + 1'000'000, 16), 0);
}

TEST(Ritmo, UnaEsperaQueNoCuentaLlevaElTiempoDelJuegoAlReloj) {
    TipoRitmo r;
    int64_t reloj = 0;
    Bombea(r, reloj, 100'001, 10);
    // Ten seconds at the level screen, then the next frame's counted wait lasts its count: no
    // burst to catch up with the clock.
    reloj += 10'000'000'000;
    r.Reposo(reloj);
    EXPECT_NEAR(double(Bombea(r, reloj, 100'001, 10)), 30e6, 1.1e6);
    // A rest never takes back time the calls had counted ahead.
    Bombea(r, reloj, 3'000, 0);
    const int64_t antes = r.Virtual;
    r.Reposo(reloj);
    EXPECT_EQ(r.Virtual, antes);
}
