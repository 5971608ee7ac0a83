# giflib for WebAssembly, where there is no system library to link: Debian's own source of the
# version the desktop links (scripts/giflib_source.sh fetches and unpacks it), compiled with
# the rest of the core. Only the library's files, not its utilities.
set(HYDRELLE_GIFLIB_SOURCE "" CACHE PATH "giflib's unpacked source tree")
set(giflib_files dgif_lib.c egif_lib.c gif_err.c gif_font.c gif_hash.c gifalloc.c openbsd-reallocarray.c quantize.c)
foreach(f IN LISTS giflib_files)
  if(NOT EXISTS "${HYDRELLE_GIFLIB_SOURCE}/${f}")
    message(FATAL_ERROR "giflib's source is not at HYDRELLE_GIFLIB_SOURCE (${HYDRELLE_GIFLIB_SOURCE}): "
                        "run scripts/giflib_source.sh and pass the folder it prints")
  endif()
endforeach()
list(TRANSFORM giflib_files PREPEND "${HYDRELLE_GIFLIB_SOURCE}/")
add_library(giflib_wasm STATIC ${giflib_files})
# Its headers are a third party's: our warnings stay off them.
target_include_directories(giflib_wasm SYSTEM PUBLIC "${HYDRELLE_GIFLIB_SOURCE}")
target_compile_options(giflib_wasm PRIVATE -w)
add_library(GIF::GIF ALIAS giflib_wasm)
