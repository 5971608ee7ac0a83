# Gives an assembled site its service worker: the worker's source with the list of every file of
# the site and its SHA-256, and the build's version, the hash of that list. Any change of any file
# makes a new version, and a worker whose bytes differ, which the browser then installs.
# cmake -DSITE=<site folder> -DMODELE=<web/service-worker.js> -P versionner_site.cmake
foreach(v SITE MODELE)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "versionner_site.cmake: ${v} is not set")
  endif()
endforeach()

file(GLOB_RECURSE fichiers RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM fichiers service-worker.js)
# A file's gzip or brotli copy (comprimer_site.cmake) is that file as sent, not a file a page asks
# for: the browser decodes it before the worker sees the body.
list(FILTER fichiers EXCLUDE REGEX "\\.(gz|br)$")
list(SORT fichiers)
set(liste "")
foreach(f IN LISTS fichiers)
  if(f MATCHES "[\"\\\\]")
    message(FATAL_ERROR "versionner_site.cmake: a file name the list cannot hold: ${f}")
  endif()
  file(SHA256 ${SITE}/${f} empreinte)
  string(APPEND liste "    \"${f}\": \"${empreinte}\",\n")
endforeach()
string(SHA256 version "${liste}")
string(SUBSTRING ${version} 0 16 version)

file(READ ${MODELE} source)
set(ligne "const Site = null;")
string(FIND "${source}" "${ligne}" position)
if(position EQUAL -1)
  message(FATAL_ERROR "versionner_site.cmake: ${MODELE} has no line '${ligne}'")
endif()
string(REPLACE "${ligne}" "const Site = {\n  version: '${version}',\n  fichiers: {\n${liste}  },\n};" source "${source}")
file(WRITE ${SITE}/service-worker.js "${source}")
message(STATUS "Site version ${version}, ${SITE}")
