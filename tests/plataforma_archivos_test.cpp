// Opening the files the game reads: a regular file opens, anything else is refused at once.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "platform/plataforma.h"
#include "tests/apoyo/fifo.h"

namespace {

TEST(Archivos, SoloUnArchivoRegularSeAbreYNadaSeQuedaEsperando) {
    std::string plantilla = ::testing::TempDir() + "archivos_XXXXXX";
    // mkdtemp overwrites the six X's in place, so the paths below can be built only once it has
    // succeeded.
    ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
    const std::string dir = plantilla, fifo = dir + "/fifo", normal = dir + "/normal";
    FifoConRescate f(fifo);
    ASSERT_TRUE(f.Creada);
    // The temporary stream closes at the end of this statement, so the five bytes are in the file
    // before it is opened below.
    std::ofstream(normal) << "12345";

    struct Caso {
        std::string ruta, dice;
    } casos[] = {
        {fifo, ": not a regular file (a FIFO)"},
        {dir, ": not a regular file (a directory)"},
        {"/dev/null", ": not a regular file (a character device)"},
        {dir + "/no_existe", ": cannot open (No such file or directory)"},
    };
    // A blocking open of a FIFO for reading waits until a writer comes; timing the four refusals
    // together turns a wait of two seconds or more into a failure.
    const auto inicio = std::chrono::steady_clock::now();
    for (const Caso& c : casos) {
        int64_t largo = -1;
        std::string error;
        EXPECT_EQ(AbreArchivoRegular(c.ruta, largo, error), -1) << c.ruta;
        EXPECT_EQ(error, c.ruta + c.dice);
    }
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(2));

    int64_t largo = -1;
    std::string error;
    int fd = AbreArchivoRegular(normal, largo, error);
    ASSERT_GE(fd, 0) << error;
    EXPECT_EQ(largo, 5);
    // Larger than the five bytes written, so the count returned shows where the file ends, not
    // where the buffer does.
    char b[8];
    EXPECT_EQ(read(fd, b, sizeof b), 5);  // an ordinary descriptor: reads what the file holds
    close(fd);
    std::filesystem::remove_all(dir);
}

}  // namespace
