find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(pugixml REQUIRED)
find_package(CURL REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CLI11 REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_mixer)
# Music is decoded apart from the mixer, which would stop every sound while it decodes.
pkg_check_modules(MPG123 REQUIRED IMPORTED_TARGET libmpg123)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(RAPIDJSON REQUIRED RapidJSON)

# For the sources that include RapidJSON. Its 1.1.0 has an ill-formed member that nobody calls, which Clang accepts only when
# it reads templates on use.
function(uses_rapidjson)
    if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS
            -fdelayed-template-parsing -Wno-delayed-template-parsing-in-cxx20
            $<$<BOOL:${TABBERNOOK_SANITIZE}>:-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/cmake/rapidjson_ignore.txt>)
    endif()
endfunction()
