// Opening the files the game reads: regular files only, without ever blocking on the open.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/plataforma.h"

namespace {

const char* Clase(mode_t m) {
    if (S_ISDIR(m)) return "a directory";
    if (S_ISFIFO(m)) return "a FIFO";
    if (S_ISCHR(m)) return "a character device";
    if (S_ISBLK(m)) return "a block device";
    if (S_ISSOCK(m)) return "a socket";
    return "not a plain file";
}

}  // namespace

int AbreArchivoRegular(const std::string& ruta, int64_t& largo, std::string& error) {
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer for ever.
    int fd = open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int e = errno;
        // A relative path was looked for in the working folder: name it, since the game may
        // have been started from another one.
        std::string donde;
        char cwd[4096];
        if (!ruta.empty() && ruta[0] != '/' && getcwd(cwd, sizeof cwd)) donde = std::string(" in ") + cwd;
        error = ruta + ": cannot open" + donde + " (" + std::strerror(e) + ")";
        return -1;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        error = ruta + ": cannot read (" + std::strerror(errno) + ")";
        close(fd);
        return -1;
    }
    if (!S_ISREG(st.st_mode)) {
        error = ruta + ": not a regular file (" + Clase(st.st_mode) + ")";
        close(fd);
        return -1;
    }
    largo = int64_t(st.st_size);
    return fd;
}
