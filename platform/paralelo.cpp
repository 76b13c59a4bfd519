// Work spread over threads that survives a thread that cannot start and carries exceptions home.
#include "platform/paralelo.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

void EnParalelo(int n, const std::function<void(int)>& f, int hilos) {
    if (n <= 0) return;
    if (hilos <= 0) hilos = std::clamp(int(std::thread::hardware_concurrency()) / 2, 1, 6);
    hilos = std::min(hilos, n);
    std::atomic<int> siguiente{0};
    std::mutex cerrojo;
    std::exception_ptr fallo;
    auto trabajo = [&]() noexcept {
        for (int i; (i = siguiente.fetch_add(1)) < n;) {
            try {
                f(i);
            } catch (...) {
                std::lock_guard<std::mutex> g(cerrojo);
                if (!fallo) fallo = std::current_exception();
                siguiente.store(n);  // nobody starts another share
            }
        }
    };
    std::vector<std::thread> h;
    try {
        h.reserve(size_t(hilos - 1));
        for (int i = 1; i < hilos; i++) h.emplace_back(trabajo);
    } catch (...) {
        // No room for another thread (pthread_create failing under a memory limit, or no memory
        // for its record): those started and the caller share the work.
    }
    trabajo();
    for (auto& t : h) t.join();
    if (fallo) std::rethrow_exception(fallo);
}
