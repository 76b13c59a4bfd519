// Every test starts from the same world, whatever the one before it did or where it stopped: a
// failed ASSERT returns half-way, and what the rest of that test would have drawn or reset is
// left behind. So before each test the shared state and the null backend are reset, the random
// generator goes back to its start and no hook stays set.
#include <gtest/gtest.h>

#include <cstdint>

#include "base/estado.h"
#include "base/rutinas.h"
#include "platform/nulo.h"

namespace {

class CadaPruebaLimpia : public ::testing::EmptyTestEventListener {
public:
    // Taken before any test has drawn: the generator as the program starts.
    const uint64_t generadorInicial = EstadoAleatorio();

    void OnTestStart(const ::testing::TestInfo&) override {
        TrazaLlamada = nullptr;
        TiradaFija = nullptr;
        LetraFija = nullptr;
        ReiniciaEstado();
        NuloReinicia();
        FijaEstadoAleatorio(generadorInicial);
    }
};

// Registered before the test runner starts; the runner owns it from then on.
const bool registrada = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new CadaPruebaLimpia);
    return true;
}();

}  // namespace
