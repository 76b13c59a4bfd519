# The two commands: `make play` and `make test`. Each installs what it needs first: the game
# alone needs only a compiler, CMake and its libraries; the tests add the test and benchmark
# libraries, clang, and a virtual X display with its tools.
PAQUETES_JUEGO   := build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libmpg123-dev \
                    libmp3lame-dev
PAQUETES_PRUEBAS := libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick x11-utils \
                    clang libclang-rt-14-dev strace
BUILD    := build
# The unit tests again under AddressSanitizer and UndefinedBehaviorSanitizer (clang, for its
# fuzzing support too).
BUILD_SAN := build-san
JOBS     := $(shell nproc 2>/dev/null || echo 4)
SUDO     := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: play test deps deps-juego juego build sanitizada clean

play: juego
	cd $(BUILD) && ./vantrelle

# The game and what it reads beside it, nothing else.
juego: deps-juego
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS) --target vantrelle generados

# Both suites always run; either failing fails the command.
test: build sanitizada
	@fallo=0; \
	(cd $(BUILD) && ctest --output-on-failure -j $(JOBS)) || fallo=1; \
	(cd $(BUILD_SAN) && ctest --output-on-failure -j $(JOBS)) || fallo=1; \
	exit $$fallo

build: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DPRUEBAS=ON
	cmake --build $(BUILD) -j $(JOBS)

sanitizada: deps
	cmake -S . -B $(BUILD_SAN) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DSANITIZADORES=ON -DPRUEBAS=ON
	cmake --build $(BUILD_SAN) -j $(JOBS)

# Installs only the packages that are missing; `apt-get update` runs once, when something is.
instala = @faltan=""; for p in $(1); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || faltan="$$faltan $$p"; \
	done; \
	if [ -n "$$faltan" ]; then \
	  echo "Installing:$$faltan"; \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get update -q && \
	  $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends $$faltan; \
	fi

deps-juego:
	$(call instala,$(PAQUETES_JUEGO))

deps:
	$(call instala,$(PAQUETES_JUEGO) $(PAQUETES_PRUEBAS))

clean:
	rm -rf $(BUILD) $(BUILD_SAN)
