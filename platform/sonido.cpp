// Sound commands: parsing and the voice rules, over any mixer.
#include "platform/sonido.h"

#include <cctype>

#include "platform/interno.h"

namespace {

std::string Minusculas(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Recorta(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

}  // namespace

OrdenSonidoLeida LeeOrdenSonido(const std::string& orden) {
    OrdenSonidoLeida r;
    std::string t = Recorta(orden);
    size_t esp = t.find_first_of(" \t");
    std::string palabra = Minusculas(t.substr(0, esp));
    // The rest is one path, spaces and all; quotes around it are allowed.
    std::string resto = esp == std::string::npos ? "" : Recorta(t.substr(esp));
    if (resto.size() >= 2 && resto.front() == '"' && resto.back() == '"') resto = resto.substr(1, resto.size() - 2);
    if (palabra == "close" && Minusculas(resto) == "all") {
        r.Tipo = TipoOrden::CerrarTodo;
        return r;
    }
    if (resto.empty()) return r;
    if (palabra == "play") r.Tipo = TipoOrden::Play;
    else if (palabra == "stop" || palabra == "close") r.Tipo = TipoOrden::Stop;
    else return r;
    r.Ruta = RutaLocal(resto);
    return r;
}

void EjecutaOrdenSonido(Mezclador& m, const std::string& orden) {
    OrdenSonidoLeida o = LeeOrdenSonido(orden);
    switch (o.Tipo) {
        case TipoOrden::Play:
            if (!m.Sonando(o.Ruta)) m.Reproduce(o.Ruta);
            break;
        case TipoOrden::Stop: m.Detiene(o.Ruta); break;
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
