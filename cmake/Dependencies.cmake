# Every package comes from Debian; scripts/install-deps installs them.
find_package(Threads REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(glm REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(Boost 1.81 REQUIRED)
# The programs' command lines.
find_package(CLI11 2.1 REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(SDL2_ttf REQUIRED)
find_package(PkgConfig REQUIRED)
# stb has no CMake package; its pkg-config file names the compiled library.
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
# Debian's Bullet CONFIG package is broken; its pkg-config file works.
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
# Protocol messages are generated from the project's .proto files with protobuf_generate.
find_package(Protobuf REQUIRED)
# Standalone Asio is header-only and has no CMake package.
find_path(ASIO_INCLUDE_DIR asio.hpp REQUIRED)
# epoxy loads GL and GLES entry points alike; pkg-config only.
pkg_check_modules(Epoxy REQUIRED IMPORTED_TARGET epoxy)
# The UI's typeface, from fonts-dejavu-core; the build copies it into the resources.
set(CT_FONT_DIR /usr/share/fonts/truetype/dejavu)
set(CT_FONT_FILE ${CT_FONT_DIR}/DejaVuSans-Bold.ttf)
if(NOT EXISTS ${CT_FONT_FILE})
  message(FATAL_ERROR "${CT_FONT_FILE} is missing: install fonts-dejavu-core (scripts/install-deps)")
endif()
# libzip's CONFIG package needs its command-line tools installed; pkg-config does not.
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
# Only the tests and benchmarks need these.
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  # The tests' loopback HTTP server; its pkg-config file names the compiled library.
  pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
