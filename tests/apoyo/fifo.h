// A FIFO for tests of readers that must never wait on one.
#pragma once

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Made at `ruta`. Should a reader ever block on it, a writer turns up after 5 s, so the test
// fails on its time check instead of hanging.
struct FifoConRescate {
    std::string Ruta;
    bool Creada;
    std::atomic<bool> Hecho{false};
    std::thread Rescate;

    explicit FifoConRescate(std::string ruta) : Ruta(std::move(ruta)), Creada(mkfifo(Ruta.c_str(), 0600) == 0) {
        Rescate = std::thread([this] {
            for (int i = 0; i < 50 && !Hecho; i++) std::this_thread::sleep_for(std::chrono::milliseconds(100));
            if (!Hecho) {
                int fd = open(Ruta.c_str(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) close(fd);
            }
        });
    }
    ~FifoConRescate() {
        Hecho = true;
        Rescate.join();
    }
};
