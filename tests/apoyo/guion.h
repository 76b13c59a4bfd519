// Scripted random draws through the state's hooks: numbers and letters are served from queues
// in order; an empty queue gives the range's low end and the first candidate, or with Alto set
// the high end and the last candidate, so a test can see both ends of every range it meets.
// Every call is logged, so a test can check what was drawn from what.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/estado.h"

struct Guion {
    std::deque<int16_t> Numeros;
    std::deque<char16_t> Letras;
    std::vector<std::string> Pedidos;  // "1..4" for a number, "NSEO" for a letter
    bool Alto = false;                 // an empty queue gives the top of the range

    explicit Guion(bool alto) : Guion() { Alto = alto; }

    Guion() {
        Activo() = this;
        TiradaFija = [](int16_t minimo, int16_t maximo) -> int16_t {
            Guion& g = *Activo();
            g.Pedidos.push_back(std::to_string(minimo) + ".." + std::to_string(maximo));
            if (g.Numeros.empty()) return g.Alto ? maximo : minimo;
            int16_t n = g.Numeros.front();
            g.Numeros.pop_front();
            return n;
        };
        LetraFija = [](std::string_view cadena) -> char16_t {
            Guion& g = *Activo();
            g.Pedidos.emplace_back(cadena);
            if (g.Letras.empty())
                return cadena.empty() ? u' ' : char16_t(g.Alto ? cadena.back() : cadena.front());
            char16_t l = g.Letras.front();
            g.Letras.pop_front();
            return l;
        };
    }
    ~Guion() {
        TiradaFija = nullptr;
        LetraFija = nullptr;
        Activo() = nullptr;
    }
    Guion(const Guion&) = delete;
    Guion& operator=(const Guion&) = delete;

    static Guion*& Activo() {
        static Guion* g = nullptr;
        return g;
    }
};
