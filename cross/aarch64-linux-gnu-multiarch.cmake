# The whole program for 64-bit ARM, against Debian's arm64 packages installed beside the amd64
# ones (multiarch: qt6-base-dev:arm64 and the rest under /usr/lib/aarch64-linux-gnu), with the
# host's Qt tools (moc, rcc, uic). The programs run under qemu-user, which finds ARM's dynamic
# loader where libc6:arm64 puts it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)
set(QT_HOST_PATH /usr)
