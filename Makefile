# Each target first installs the Debian packages that it lacks.
NATIVE := g++ cmake ninja-build ccache mold pkg-config \
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev libdeflate-dev \
  libfmt-dev libglm-dev nlohmann-json3-dev libgtest-dev libgmock-dev libegl-mesa0 libgl1-mesa-dri \
  xdg-utils fonts-quicksand librsvg2-bin pngquant python3 python3-pil
LINT := clang-format clang-tidy hunspell hunspell-pt-br hunspell-en-us
WEB := emscripten nodejs:node node-acorn libfreetype-dev xz-utils python3-brotli
WEB_TEST := chromium npm:npm

# `make serve HOST=0.0.0.0` lets a phone on the same network in.
HOST := 127.0.0.1
PORT := 8000
# The networks of `make bench-load`: 4g, slow-3g, or both when empty.
PROFILES :=
# How many times slower `make sound-check-web` runs the page's processor.
SLOW := 1
# The first seed that `make balance` plays.
SEED := 1
# The refreshes a second of the display that `make balance` plays on.
FPS := 60
JOBS := $(shell nproc)

# $(call build,PRESET[,TARGET])
build = cmake --preset $1 --log-level=WARNING && cmake --build --preset $1 -j $(JOBS) $(if $2,--target $2)
# $(call shoot,FOLDER,OPTIONS)
shoot = mkdir -p build/gallery/$1 && cd build/gallery/$1 && \
  ../../release/playtest $2 $(CURDIR)/tools/playtest/gallery/player.txt && \
  ../../release/playtest $2 --dev $(CURDIR)/tools/playtest/gallery/developer.txt

.PHONY: balance gallery run dev build test bench bench-window endurance lint sound-check sound-check-web web serve test-web bench-load bench-web web-tools packages

run: packages
	$(call build,release,dizerod)
	build/release/dizerod

dev: packages
	$(call build,release,dizerod-dev)
	build/release/dizerod-dev

build: packages
	$(call build,release)

test: packages
	$(call build,test)
	ctest --preset test -j $(JOBS)

# `make balance SEED=1001` plays other seeds, to confirm that the bands were not tuned to the usual ones;
# `make balance FPS=30` plays on a display of 30 refreshes a second, as a phone in low-power mode.
balance: packages
	$(call build,release,balance)
	@mkdir -p build/balance
	@seq 6 | xargs -P 6 -I STAGE sh -c 'build/release/balance --seed $(SEED) --fps $(FPS) STAGE > build/balance/STAGE.txt'; \
	  status=$$?; build/release/balance --fps $(FPS) --header; cat build/balance/[1-6].txt; exit $$status

gallery: packages
	$(call build,release,playtest)
	$(call shoot,16x9,--size 1920x1080)
	$(call shoot,20x9,--size 1920x864 --notch)

bench: packages
	@scripts/need.sh libbenchmark-dev
	$(call build,release,stage_benchmark)
	build/release/stage_benchmark

bench-window: packages
	@scripts/need.sh xvfb xauth xdotool libbenchmark-dev
	$(call build,release,dizerod empty_window frame_log)
	xvfb-run -a -s '-screen 0 1280x720x24' benchmarks/window.sh

endurance: packages
	@scripts/need.sh time
	$(call build,release,playtest)
	$(call build,test,playtest)
	benchmarks/endurance.sh

lint: packages
	@scripts/need.sh $(LINT)
	scripts/test-checks.py
	scripts/check-layers.py
	scripts/check-coroutines.py
	scripts/check-spelling.py
	find src apps benchmarks tests tools -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run -Werror
	cmake --preset release --log-level=WARNING
	find src apps tools -name '*.cpp' -not -path '*/Host/Web/*' | \
	  xargs -P $(JOBS) -n 4 clang-tidy -p build/release --quiet --extra-arg=-fno-caret-diagnostics

# Records the game's sound through SDL's disk driver, in real time, and measures it: about two minutes.
sound-check: packages
	@scripts/need.sh sox ffmpeg python3-numpy xvfb xauth
	$(call build,release,playtest dizerod)
	@rm -rf build/sound && mkdir -p build/sound/home
	cp tests/playthroughs/saves/late.json build/sound/save.json
	cd build/sound && ../release/playtest --save save.json --sound game.raw $(CURDIR)/tests/sound/title-and-stages.txt
	cd build/sound && HOME=$$PWD/home XDG_DATA_HOME=$$PWD/home SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=window.raw \
	  timeout -s INT 8 xvfb-run -a -s '-screen 0 1280x720x24' ../release/dizerod || test $$? = 124
	tests/sound/check.py build/sound/game.raw build/sound/window.raw

# The same in Chromium, whose log of the changes of music is taken at the taps that cause them.
# `make sound-check-web SLOW=4` slows the page as the bench does a phone's processor, and the sound must
# keep up with that; slower still, it may dip where the game falls behind what it mixed ahead.
sound-check-web: web-tools
	@scripts/need.sh sox ffmpeg python3-numpy
	@mkdir -p build/sound-web
	cd tests/web && node sound.js --slow $(SLOW) ../../build/sound-web/page.raw
	tests/sound/check.py --page $(if $(filter-out 1 2 3 4,$(SLOW)),--may-fall-behind) build/sound-web/page.raw

web: packages
	@scripts/need.sh $(WEB)
	$(call build,web)

# Another machine gets the page over HTTPS, which its browser needs to play the sound from its audio
# thread, with a certificate of this machine's own that the browser asks to be trusted once.
LOCAL_HOST = $(filter 127.% localhost,$(HOST))
CERTIFICATE := build/serve/certificate.pem
KEY := build/serve/key.pem

serve: web $(if $(LOCAL_HOST),,$(CERTIFICATE))
	@for host in $(if $(filter 0.0.0.0,$(HOST)),$$(hostname -I | tr ' ' '\n' | grep -v :),$(HOST)); do \
	  echo "Play at http$(if $(LOCAL_HOST),,s)://$$host:$(PORT)/"; done
	@tools/serve.py build/web/site $(HOST) $(PORT) $(if $(LOCAL_HOST),,$(CERTIFICATE) $(KEY)) >/dev/null

$(CERTIFICATE):
	@scripts/need.sh openssl
	@mkdir -p $(@D)
	openssl req -x509 -newkey rsa:2048 -nodes -days 825 -subj /CN=Dizerod -keyout $(KEY) -out $@ 2>/dev/null

test-web: web-tools
	tools/test-serve.py build/web/site
	cd tests/web && npm test

# `make bench-load PROFILES=4g` leaves the slow 3G out, which takes minutes.
bench-load: web-tools
	node tests/web/load.js $(PROFILES)

bench-web: web-tools
	node tests/web/bench.js

web-tools: web
	@scripts/need.sh $(WEB_TEST)
	cmake --build --preset web -j $(JOBS) --target probed-site
	cd tests/web && npm install --no-package-lock --no-audit --no-fund

packages:
	@scripts/need.sh $(NATIVE)
