# The two commands of the README: `make run` and `make test`. Both install what is missing first.
BUILD     ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
JOBS      ?= $(shell nproc)
ARGS      ?=
CMAKE_GEN := -G Ninja

WEB_BUILD ?= build-web
WEB_PORT  ?= 8040

.PHONY: run test package bootstrap configure build game build-asan build-fuzz fuzz format-check bench balance assets clean

bootstrap:
	@scripts/bootstrap

configure: bootstrap
	@cmake -S . -B $(BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Everything: the game, the tests, the benchmarks.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game alone, so that `make run` starts playing without building the tests first.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target zarvok

run: game
	$(BUILD)/zarvok $(ARGS)

test: format-check layers-check build build-asan build-fuzz
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)
	ctest --test-dir $(FUZZ_BUILD) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory web-test

# The Debian package, $(BUILD)/zarvok_<version>-<revision>_<architecture>.deb, made once the
# installed game has played and its menu entry, metadata and manual page have passed their checks;
# it fails when lintian finds an error or a warning in the package (the tags the package overrides,
# each with its reason, are in packaging/lintian-overrides).
package: build
	ctest --test-dir $(BUILD) --output-on-failure -R '^install/'
	rm -f $(BUILD)/zarvok_*.deb
	cd $(BUILD) && cpack -G DEB
	lintian --display-info --fail-on error,warning $(BUILD)/zarvok_*.deb

# Every C++ file of the tree follows .clang-format (a check only; see the script).
format-check: bootstrap
	@scripts/check-format

# Every folder of src/ includes only the folders below it (the order: scripts/check-layers).
layers-check:
	@scripts/check-layers

# The whole suite once more under AddressSanitizer + UndefinedBehaviorSanitizer.
build-asan: bootstrap
	@cmake -S . -B $(ASAN_BUILD) $(CMAKE_GEN) -DCMAKE_BUILD_TYPE=Debug -DZARVOK_SANITIZE=ON -DZARVOK_BENCH=OFF >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)

# The clang tree: the whole suite built by clang (warnings are errors), sanitized, plus the fuzz
# harnesses; its tests replay each harness's seed inputs once.
build-fuzz: bootstrap
	@cmake -S . -B $(FUZZ_BUILD) $(CMAKE_GEN) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZARVOK_FUZZ=ON -DZARVOK_BENCH=OFF >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Every harness fuzzes for FUZZ_SECONDS, from its seeds; new inputs go to $(FUZZ_BUILD)/found/,
# a failing input to $(FUZZ_BUILD)/crash-* (add it to fuzz/corpus/ once the fault is fixed).
fuzz: build-fuzz
	@for f in fuzz/fuzz_*.cpp; do n=$$(basename $$f .cpp); mkdir -p $(FUZZ_BUILD)/found/$$n; \
	  echo "== $$n ($(FUZZ_SECONDS) s)"; \
	  $(FUZZ_BUILD)/$$n -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 -artifact_prefix=$(FUZZ_BUILD)/ \
	    $(FUZZ_BUILD)/found/$$n fuzz/corpus/$${n#fuzz_} || exit 1; done

bench: build
	@for b in $(BUILD)/bench_*; do echo "== $$b"; $$b; done

# The balance report: every player profile over a week, written to docs/balance/index.html.
balance: build
	tools/balance_report --build $(BUILD)

assets:
	/usr/bin/python3 tools/make_pictures.py
	/usr/bin/python3 tools/make_sounds.py

.PHONY: web web-libs web-serve web-test

# The browser build into $(WEB_BUILD)/site (docs/web.md). The first run builds the wasm libraries
# into a cache outside the tree (scripts/bootstrap-web), later runs reuse it.
web: export NODE_PATH = /usr/share/nodejs
web: export EMSDK_PYTHON = /usr/bin/python3
web: bootstrap web-libs $(WEB_BUILD)/fonts.done
	@prefix=$$(scripts/bootstrap-web | tail -n 1) && \
	  emcmake cmake -S cmake/web -B $(WEB_BUILD) $(CMAKE_GEN) -DZARVOK_WEB_PREFIX=$$prefix \
	    -DZARVOK_WEB_FONTS=$(CURDIR)/$(WEB_BUILD)/fonts >/dev/null
	@cmake --build $(WEB_BUILD) -j $(JOBS)
	@echo "web: $(WEB_BUILD)/site/ ($$(du -sh $(WEB_BUILD)/site | cut -f1))"

# Emscripten, fontTools and the wasm libraries (built once into the cache).
web-libs:
	@scripts/bootstrap-web >/dev/null

$(WEB_BUILD)/fonts.done: tools/web/subset_fonts.py src/platform/text/TextScript.cpp \
		src/shell/LanguageNames.cpp $(wildcard assets/i18n/*.json) | web-libs
	@rm -rf $(WEB_BUILD)/fonts
	/usr/bin/python3 tools/web/subset_fonts.py --out $(WEB_BUILD)/fonts
	@touch $@

# The same faces with every OpenType feature kept, which the site's must draw the texts as.
$(WEB_BUILD)/fonts-all-features.done: $(WEB_BUILD)/fonts.done
	@rm -rf $(WEB_BUILD)/fonts-all-features
	/usr/bin/python3 tools/web/subset_fonts.py --all-features --out $(WEB_BUILD)/fonts-all-features
	@touch $@

web-serve: web
	@echo "web-serve: http://127.0.0.1:$(WEB_PORT)/ (Ctrl+C stops it)"
	@/usr/bin/python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory $(WEB_BUILD)/site

# The site's line and word breaks of every text, the desktop's (tests/web/check_break_positions),
# and its fonts drawing every text as the faces with every feature (compare_font_shaping.py);
# then the site played in Debian's Chromium, headless, by touch (tests/web/play_in_browser.mjs): the
# tutorial's first merge, a reload that keeps the save, the shop; screenshots in $(WEB_BUILD)/shots.
# First, the page's write-back of the save against a recording file system, in node.
web-test: web build $(WEB_BUILD)/fonts-all-features.done
	node tests/web/write_back.mjs
	tests/web/check_break_positions $(BUILD)/zarvok_break_positions $(WEB_BUILD)/break_positions.js
	/usr/bin/python3 tools/web/compare_font_shaping.py $(WEB_BUILD)/fonts-all-features $(WEB_BUILD)/fonts
	node --experimental-websocket tests/web/play_in_browser.mjs $(WEB_BUILD)/site $(BUILD)/zarvok \
	  $(WEB_BUILD)/shots

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(WEB_BUILD)
