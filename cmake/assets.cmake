# The baker knows by itself what changed, so it runs on every build.
set(TABBERNOOK_RES_DIR ${PROJECT_BINARY_DIR}/res CACHE PATH "Where the baked assets go; several builds may share one folder")
add_custom_target(assets ALL
    COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/tools/bake --out ${TABBERNOOK_RES_DIR}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Baking assets"
    USES_TERMINAL)

# The programs look for res/ beside their own bin/.
if(NOT TABBERNOOK_RES_DIR STREQUAL ${PROJECT_BINARY_DIR}/res)
    file(CREATE_LINK ${TABBERNOOK_RES_DIR} ${PROJECT_BINARY_DIR}/res SYMBOLIC)
endif()
