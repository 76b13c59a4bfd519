// Work spread over a few threads, safe when threads are scarce: a thread that cannot be started
// leaves its share to the others (at worst the caller does it all), and an exception thrown by
// any share reaches the caller.
#pragma once

#include <functional>

// Runs f(0) .. f(n - 1) on up to `hilos` threads, the calling one among them (0: a few, after
// the machine's cores), and returns when all are done. Each call must write only its own
// cells. The first exception any call throws is thrown again here once every thread has
// stopped; the calls not yet begun by then are skipped.
void EnParalelo(int n, const std::function<void(int)>& f, int hilos = 0);
