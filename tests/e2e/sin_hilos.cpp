// Preloaded into the game by sin_hilos.sh: every thread the game starts through std::thread
// fails the way pthread_create does when the system has no thread to spare (EAGAIN), while the
// libraries' own threads (sound, X) start as usual. Each refusal adds a line to the file named
// by SIN_HILOS_REGISTRO, so the script knows the refusals really happened.
#include <dlfcn.h>
#include <pthread.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int pthread_create(pthread_t* __restrict hilo, const pthread_attr_t* __restrict atributos,
                              void* (*rutina)(void*), void* __restrict dato) noexcept {
    using Tipo = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Tipo real = reinterpret_cast<Tipo>(dlsym(RTLD_NEXT, "pthread_create"));
    // std::thread starts every thread at one routine of the C++ runtime library.
    Dl_info donde{};
    if (dladdr(reinterpret_cast<void*>(rutina), &donde) && donde.dli_fname &&
        std::strstr(donde.dli_fname, "libstdc++")) {
        if (const char* registro = std::getenv("SIN_HILOS_REGISTRO")) {
            if (FILE* f = std::fopen(registro, "a")) {
                std::fputs("refused\n", f);
                std::fclose(f);
            }
        }
        return EAGAIN;
    }
    return real ? real(hilo, atributos, rutina, dato) : EAGAIN;
}
