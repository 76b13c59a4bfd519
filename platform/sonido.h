// The sound command interpreter: parses "Play <path>", "Stop <path>" and "Close All" (any case)
// and applies the voice rules over a mixer with one voice per file path.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// What the interpreter needs from an audio mixer. A voice is named by its file path.
struct Mezclador {
    virtual ~Mezclador() = default;
    virtual bool Sonando(const std::string& ruta) = 0;
    virtual void Reproduce(const std::string& ruta) = 0;  // from the start
    virtual void Detiene(const std::string& ruta) = 0;
    virtual void DetieneTodo() = 0;
    // The path of the command being run: kept between commands, so that a command in a frame
    // reuses its room instead of allocating.
    std::string RutaOrden;
};

enum class TipoOrden { Ninguna, Play, Stop, CerrarTodo };
struct OrdenSonidoLeida {
    TipoOrden Tipo = TipoOrden::Ninguna;
    std::string Ruta;  // with `/` separators
};

OrdenSonidoLeida LeeOrdenSonido(std::string_view orden);
// The same reading into a caller's string: no allocation once `ruta` has the room.
TipoOrden LeeOrdenSonido(std::string_view orden, std::string& ruta);
// Play leaves a playing voice alone; Stop stops it so the next Play starts from the start.
void EjecutaOrdenSonido(Mezclador& m, std::string_view orden);

// A mixer that only keeps which voices play, for tests; Acaba() lets a voice reach its end.
struct MezcladorNulo : Mezclador {
    std::map<std::string, bool> Voces;
    std::vector<std::string> Arranques;  // every start from the beginning, in order
    bool Sonando(const std::string& ruta) override;
    void Reproduce(const std::string& ruta) override;
    void Detiene(const std::string& ruta) override;
    void DetieneTodo() override;
    void Acaba(const std::string& ruta);
};
