// Work spread over threads: every share done once, an exception in any share reaches the
// caller, and no thread to be had still gets the work done.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/paralelo.h"

namespace {

TEST(Paralelo, CadaParteUnaVezYLaExcepcionLlegaAQuienLlama) {
    for (int hilos : {0, 1, 3, 16}) {
        std::vector<std::atomic<int>> veces(97);
        EnParalelo(97, [&](int i) { veces[size_t(i)]++; }, hilos);
        for (auto& v : veces) ASSERT_EQ(v.load(), 1) << hilos << " threads";
    }

    // Thrown in a worker or the caller, whichever takes share 40: it arrives here once every
    // thread has stopped.
    for (int hilos : {1, 4}) {
        std::atomic<int> hechas{0};
        try {
            EnParalelo(1000, [&](int i) {
                if (i == 40) throw std::runtime_error("share 40 failed");
                hechas++;
            }, hilos);
            ADD_FAILURE() << "no exception";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "share 40 failed");
        }
        // Alone, the caller begins no share after the one that failed.
        if (hilos == 1) {
            EXPECT_EQ(hechas.load(), 40);
        }
    }
    EXPECT_THROW(EnParalelo(8, [](int) { throw std::bad_alloc(); }, 8), std::bad_alloc);
    EnParalelo(0, [](int) { FAIL(); });
}

#if defined(__SANITIZE_ADDRESS__)
#define BAJO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BAJO_ASAN 1
#endif
#endif

// Under a memory limit that leaves no room for a thread's stack, pthread_create fails: the
// caller does all the work instead of the process aborting.
TEST(Paralelo, SinHilosQueArrancarTodoSeHaceEnElQueLlama) {
#ifdef BAJO_ASAN
    GTEST_SKIP() << "the sanitizer's shadow memory cannot live under an address-space limit";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::vector<int> veces(64, 0);
            long paginas = 0;
            FILE* f = std::fopen("/proc/self/statm", "r");
            if (!f || std::fscanf(f, "%ld", &paginas) != 1) std::_Exit(2);
            std::fclose(f);
            rlimit r{};
            r.rlim_cur = r.rlim_max = rlim_t(paginas) * 4096 + (1 << 20);
            if (setrlimit(RLIMIT_AS, &r) != 0) std::_Exit(2);
            try {
                std::thread([] {}).join();
                std::_Exit(3);  // the limit did not stop a thread: this test proves nothing
            } catch (const std::system_error&) {
            }
            EnParalelo(64, [&](int i) { veces[size_t(i)]++; }, 8);
            for (int v : veces)
                if (v != 1) std::_Exit(4);
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
