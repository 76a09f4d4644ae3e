# cmake -DSITE=dir -DTEMPLATE=file -DOUT=file -P web_service_worker.cmake:
# writes OUT, SITE's service worker, from TEMPLATE with the list of the
# site's files (but service_worker.js) and a cache name made from their
# contents.
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${SITE} ${SITE}/*)
list(REMOVE_ITEM found service_worker.js)
list(SORT found)
set(sums "")
set(names "")
foreach(f ${found})
  file(SHA256 ${SITE}/${f} sum)
  string(APPEND sums "${f} ${sum}\n")
  list(APPEND names "\"${f}\"")
endforeach()
string(SHA256 SITE_HASH "${sums}")
string(SUBSTRING ${SITE_HASH} 0 16 SITE_HASH)
string(JOIN ", " SITE_FILES ${names})
configure_file(${TEMPLATE} ${OUT} @ONLY)
