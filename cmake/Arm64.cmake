# Builds for 64-bit ARM, the processor of phones, with Debian's cross compiler. The libraries are Debian's arm64
# packages, unpacked below build-arm64/root by `tools/install-packages arm64`.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

set(ZEMBROLT_ARM64_ROOT ${CMAKE_CURRENT_LIST_DIR}/../build-arm64/root)
cmake_path(NORMAL_PATH ZEMBROLT_ARM64_ROOT)
set(libraries ${ZEMBROLT_ARM64_ROOT}/usr/lib/aarch64-linux-gnu)
set(baseLibraries ${ZEMBROLT_ARM64_ROOT}/lib/aarch64-linux-gnu)

set(CMAKE_FIND_ROOT_PATH ${ZEMBROLT_ARM64_ROOT})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(ENV{PKG_CONFIG_SYSROOT_DIR} ${ZEMBROLT_ARM64_ROOT})
set(ENV{PKG_CONFIG_LIBDIR} ${libraries}/pkgconfig:${ZEMBROLT_ARM64_ROOT}/usr/share/pkgconfig)

# The libraries are looked for there when a program runs under qemu, and so are their own libraries: the old kind of
# search path holds for those too.
set(CMAKE_EXE_LINKER_FLAGS_INIT
    "-Wl,-rpath-link,${libraries}:${baseLibraries} -Wl,-rpath,${libraries}:${baseLibraries} -Wl,--disable-new-dtags")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)
