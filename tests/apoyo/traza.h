// Records the names of the actors the frame loop and the set-up call, in order, through the
// state's test hook. An optional action runs at a named call, to play an actor's part.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/estado.h"

struct Traza {
    std::vector<std::string> Llamadas;
    std::function<void(const std::string&)> AlLlamar;

    Traza() {
        Activa() = this;
        TrazaLlamada = [](const char* nombre) {
            Traza* t = Activa();
            if (!t) return;
            t->Llamadas.emplace_back(nombre);
            if (t->AlLlamar) t->AlLlamar(nombre);
        };
    }
    ~Traza() {
        TrazaLlamada = nullptr;
        Activa() = nullptr;
    }
    Traza(const Traza&) = delete;
    Traza& operator=(const Traza&) = delete;

    int Cuenta(const std::string& nombre) const {
        int n = 0;
        for (const auto& l : Llamadas) n += l == nombre;
        return n;
    }

    static Traza*& Activa() {
        static Traza* t = nullptr;
        return t;
    }
};
