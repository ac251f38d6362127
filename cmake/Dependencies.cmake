# Every package comes from Debian; scripts/install-deps installs them.
find_package(Threads REQUIRED)
find_package(spdlog REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(glm REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(CURL REQUIRED)
find_package(Boost 1.81 REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_package(SDL2 REQUIRED)
find_package(SDL2_mixer REQUIRED)
find_package(PkgConfig REQUIRED)
# stb has no CMake package; its pkg-config file names the compiled library.
pkg_check_modules(Stb REQUIRED IMPORTED_TARGET stb)
# Debian's Bullet CONFIG package is broken; its pkg-config file works.
pkg_check_modules(Bullet REQUIRED IMPORTED_TARGET bullet)
# libzip's CONFIG package needs its command-line tools installed; pkg-config does not.
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
# The tests' loopback HTTP server; its pkg-config file names the compiled library.
pkg_check_modules(Httplib REQUIRED IMPORTED_TARGET cpp-httplib)
