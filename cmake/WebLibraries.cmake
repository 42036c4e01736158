# The libraries of the web build. SDL2, Bullet, Recast/Detour and SQLite are the static WebAssembly
# builds scripts/web/deps.sh makes from Debian's sources (TOLLIP_WEB_DEPS names its folder); the
# header-only ones are the same Debian headers the native build reads, reached through a folder of
# links so that the rest of /usr/include (glibc's headers) stays out of a WebAssembly compile.
# The targets carry the names the native build's find_package calls give, so nothing below the top
# CMakeLists tells the two apart.

set(TOLLIP_WEB_DEPS "$ENV{TOLLIP_WEB_DEPS}" CACHE PATH "The folder scripts/web/deps.sh prints")
if(NOT EXISTS "${TOLLIP_WEB_DEPS}/.complete")
  message(FATAL_ERROR "TOLLIP_WEB_DEPS ('${TOLLIP_WEB_DEPS}') is not a finished build of scripts/web/deps.sh; "
                      "run scripts/web/build.sh, which makes one")
endif()

set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
foreach(folder nlohmann glm stb)
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: scripts/setup.sh installs it")
  endif()
  file(CREATE_LINK /usr/include/${folder} ${host_headers}/${folder} SYMBOLIC)
endforeach()

function(tollip_web_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ARCHIVES;INCLUDES;OPTIONS")
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set(archives "")
  foreach(archive ${arg_ARCHIVES})
    list(APPEND archives ${TOLLIP_WEB_DEPS}/lib/lib${archive}.a)
  endforeach()
  target_link_libraries(${name} INTERFACE ${archives})
  target_include_directories(${name} SYSTEM INTERFACE ${arg_INCLUDES})
  target_link_options(${name} INTERFACE ${arg_OPTIONS})
endfunction()

tollip_web_library(SDL2::SDL2 ARCHIVES SDL2 INCLUDES ${TOLLIP_WEB_DEPS}/include/SDL2 ${TOLLIP_WEB_DEPS}/include)
# WebGL 2 is OpenGL ES 3.0; emcc links the browser's GL itself.
tollip_web_library(PkgConfig::GLES OPTIONS -sMAX_WEBGL_VERSION=2 -sMIN_WEBGL_VERSION=2)
tollip_web_library(PkgConfig::BULLET ARCHIVES BulletDynamics BulletCollision LinearMath
                   INCLUDES ${TOLLIP_WEB_DEPS}/include/bullet)
tollip_web_library(PkgConfig::SQLITE ARCHIVES sqlite3 INCLUDES ${TOLLIP_WEB_DEPS}/include)
tollip_web_library(nlohmann_json::nlohmann_json INCLUDES ${host_headers})
tollip_web_library(glm::glm INCLUDES ${host_headers})
set(RECAST_LIBRARY ${TOLLIP_WEB_DEPS}/lib/libRecast.a)
set(DETOUR_LIBRARY ${TOLLIP_WEB_DEPS}/lib/libDetour.a)
set(DETOUR_CROWD_LIBRARY ${TOLLIP_WEB_DEPS}/lib/libDetourCrowd.a)
set(RECAST_INCLUDE_DIR ${TOLLIP_WEB_DEPS}/include/recastnavigation)
set(STB_INCLUDE_DIR ${host_headers}/stb)

# The JSON reader reports a malformed file by throwing, and the loaders turn that into the error
# naming the file and line; emcc turns exceptions off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The toolchain's C++ library lacks <coroutine>; ours stands in, for this build only.
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/engine/platform/web/compat)

# The page's side of the engine's host seam (engine/platform/Host.h).
add_link_options(--js-library ${PROJECT_SOURCE_DIR}/web/host_library.js)
