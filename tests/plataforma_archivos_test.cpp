// Opening the files the game reads: a regular file opens, anything else is refused at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "platform/plataforma.h"

namespace {

TEST(Archivos, SoloUnArchivoRegularSeAbreYNadaSeQuedaEsperando) {
    std::string plantilla = ::testing::TempDir() + "archivos_XXXXXX";
    ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
    const std::string dir = plantilla, fifo = dir + "/fifo", normal = dir + "/normal";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(normal) << "12345";

    // Should an open ever block on the FIFO, a writer turns up after 5 s and the test fails
    // instead of hanging.
    std::atomic<bool> hecho{false};
    std::thread rescate([&] {
        for (int i = 0; i < 50 && !hecho; i++) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (!hecho) {
            int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        }
    });

    struct Caso {
        std::string ruta, dice;
    } casos[] = {
        {fifo, ": not a regular file (a FIFO)"},
        {dir, ": not a regular file (a directory)"},
        {"/dev/null", ": not a regular file (a character device)"},
        {dir + "/no_existe", ": cannot open (No such file or directory)"},
    };
    const auto inicio = std::chrono::steady_clock::now();
    for (const Caso& c : casos) {
        int64_t largo = -1;
        std::string error;
        EXPECT_EQ(AbreArchivoRegular(c.ruta, largo, error), -1) << c.ruta;
        EXPECT_EQ(error, c.ruta + c.dice);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));
    hecho = true;
    rescate.join();

    int64_t largo = -1;
    std::string error;
    int fd = AbreArchivoRegular(normal, largo, error);
    ASSERT_GE(fd, 0) << error;
    EXPECT_EQ(largo, 5);
    char b[8];
    EXPECT_EQ(read(fd, b, sizeof b), 5);  // an ordinary descriptor: reads what the file holds
    close(fd);
    std::filesystem::remove_all(dir);
}

}  // namespace
