// The program folder, the clock and opening a document with the desktop's opener.
#include <cerrno>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/interno.h"
#include "platform/sdl_interno.h"

extern char** environ;

namespace {

std::vector<pid_t>& Hijos() {
    static std::vector<pid_t> h;
    return h;
}

}  // namespace

const std::string& CarpetaPrograma() { return CarpetaBinario(); }

float Reloj() { return SegundosDesdeMedianoche(); }

bool AbreDocumento(const std::string& ruta0) {
    std::string ruta = RutaLocal(ruta0);
    if (ruta.empty()) return false;
    // An absolute path can never be read as an option of the opener.
    if (ruta[0] != '/') {
        char cwd[4096];
        if (!getcwd(cwd, sizeof cwd)) return false;
        ruta = std::string(cwd) + "/" + ruta;
    }
    struct stat st {};
    if (stat(ruta.c_str(), &st) != 0) return false;
    std::string programa = "xdg-open";
    char* argv[] = {programa.data(), ruta.data(), nullptr};
    pid_t pid = 0;
    // No shell: the path is one argument, whatever characters it holds.
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    Hijos().push_back(pid);
    return true;
}

void RecogeHijosSDL() {
    auto& h = Hijos();
    for (size_t i = 0; i < h.size();) {
        int estado = 0;
        pid_t r = waitpid(h[i], &estado, WNOHANG);
        if (r == h[i] || (r < 0 && errno == ECHILD)) {
            h[i] = h.back();
            h.pop_back();
        } else {
            i++;
        }
    }
}
