// Sound commands: parsing and the voice rules, over any mixer.
#include "platform/sonido.h"

#include <algorithm>
#include <cctype>

#include "platform/interno.h"

namespace {

// Turns one line of text into a play, stop or stop-all call on a mixer. EjecutaOrdenSonido has
// LeeOrdenSonido trim and split the text, which leaves the path in the mixer's own RutaOrden, and
// then acts on the kind of order returned; text that does not parse does nothing. MezcladorNulo
// keeps a flag per path, so the same rules run with no audio.
std::string_view Recorta(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string_view::npos) return {};
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Only `a` is lowered, so the second argument must already be in lower case.
bool Igual(std::string_view a, std::string_view minusculas) {
    if (a.size() != minusculas.size()) return false;
    for (size_t i = 0; i < a.size(); i++)
        if (char(std::tolower(static_cast<unsigned char>(a[i]))) != minusculas[i]) return false;
    return true;
}

}  // namespace

TipoOrden LeeOrdenSonido(std::string_view orden, std::string& ruta) {
    ruta.clear();
    std::string_view t = Recorta(orden);
    size_t esp = t.find_first_of(" \t");
    std::string_view palabra = t.substr(0, esp);
    // The rest is one path, spaces and all; quotes around it are allowed.
    std::string_view resto = esp == std::string_view::npos ? std::string_view{} : Recorta(t.substr(esp));
    // Needs two characters, or a lone quote would count as both the opening and the closing one.
    if (resto.size() >= 2 && resto.front() == '"' && resto.back() == '"') resto = resto.substr(1, resto.size() - 2);
    // Tested before the plain "close" below, which would otherwise take "all" as a path.
    if (Igual(palabra, "close") && Igual(resto, "all")) return TipoOrden::CerrarTodo;
    if (resto.empty()) return TipoOrden::Ninguna;
    TipoOrden tipo;
    if (Igual(palabra, "play")) tipo = TipoOrden::Play;
    else if (Igual(palabra, "stop") || Igual(palabra, "close")) tipo = TipoOrden::Stop;
    else return TipoOrden::Ninguna;
    ruta.assign(resto);
    // The path is the voice's key, so both spellings of the separators must name one voice.
    std::replace(ruta.begin(), ruta.end(), '\\', '/');
    return tipo;
}

OrdenSonidoLeida LeeOrdenSonido(std::string_view orden) {
    OrdenSonidoLeida r;
    r.Tipo = LeeOrdenSonido(orden, r.Ruta);
    return r;
}

void EjecutaOrdenSonido(Mezclador& m, std::string_view orden) {
    switch (LeeOrdenSonido(orden, m.RutaOrden)) {
        case TipoOrden::Play:
            if (!m.Sonando(m.RutaOrden)) m.Reproduce(m.RutaOrden);
            break;
        case TipoOrden::Stop: m.Detiene(m.RutaOrden); break;
        case TipoOrden::CerrarTodo: m.DetieneTodo(); break;
        case TipoOrden::Ninguna: break;
    }
}

bool MezcladorNulo::Sonando(const std::string& ruta) {
    auto it = Voces.find(ruta);
    return it != Voces.end() && it->second;
}
void MezcladorNulo::Reproduce(const std::string& ruta) {
    Voces[ruta] = true;
    Arranques.push_back(ruta);
}
void MezcladorNulo::Detiene(const std::string& ruta) {
    auto it = Voces.find(ruta);
    if (it != Voces.end()) it->second = false;
}
void MezcladorNulo::DetieneTodo() {
    for (auto& v : Voces) v.second = false;
}
void MezcladorNulo::Acaba(const std::string& ruta) { Detiene(ruta); }
