# Copies the page (web/) into the site next to the program and the content package, and writes the
# service worker with the list of files it keeps for offline play and a version taken from their
# contents: any change to any file makes a new worker, which replaces the cached copies.
#   cmake -DPAGE_DIR=<repo>/web -DSITE_DIR=<site> -P stage_site.cmake
cmake_minimum_required(VERSION 3.21)
foreach(_var PAGE_DIR SITE_DIR)
    if(NOT ${_var})
        message(FATAL_ERROR "stage_site.cmake: ${_var} is not set")
    endif()
endforeach()

file(GLOB_RECURSE _page_files RELATIVE "${PAGE_DIR}" "${PAGE_DIR}/*")
list(REMOVE_ITEM _page_files sw.js.in)
foreach(_file ${_page_files})
    get_filename_component(_dir "${SITE_DIR}/${_file}" DIRECTORY)
    file(MAKE_DIRECTORY "${_dir}")
    file(COPY_FILE "${PAGE_DIR}/${_file}" "${SITE_DIR}/${_file}" ONLY_IF_DIFFERENT)
endforeach()

# Videos are left out of the content package: the site serves them under content/ and the game
# fetches one when it first shows it. Kept apart from the files the worker fetches on install, so
# that they are never part of the first visit's download; the worker keeps each once it is asked
# for (web/sw.js.in).
set(_fetched_later "")
if(CONTENT_DIR)
    file(GLOB_RECURSE _videos RELATIVE "${CONTENT_DIR}" "${CONTENT_DIR}/*.webm" "${CONTENT_DIR}/*.mp4")
    foreach(_file ${_videos})
        get_filename_component(_dir "${SITE_DIR}/content/${_file}" DIRECTORY)
        file(MAKE_DIRECTORY "${_dir}")
        file(COPY_FILE "${CONTENT_DIR}/${_file}" "${SITE_DIR}/content/${_file}" ONLY_IF_DIFFERENT)
        list(APPEND _fetched_later "content/${_file}")
    endforeach()
endif()

# The program and the content package are written here by the build; anything else that is not
# part of the page any more goes, or the worker would keep serving it.
set(_built binwhirl.js binwhirl.wasm binwhirl.data binwhirl.content.js sw.js ${_fetched_later})
file(GLOB_RECURSE _site_files RELATIVE "${SITE_DIR}" "${SITE_DIR}/*")
foreach(_file ${_site_files})
    if(NOT _file IN_LIST _page_files AND NOT _file IN_LIST _built)
        file(REMOVE "${SITE_DIR}/${_file}")
        list(REMOVE_ITEM _site_files "${_file}")
    endif()
endforeach()
list(REMOVE_ITEM _site_files sw.js)
list(SORT _site_files)
set(_digest_input "")
set(_precache "")
set(_later "")
foreach(_file ${_site_files})
    # A changed video makes a new worker too, which drops the old copy.
    file(SHA256 "${SITE_DIR}/${_file}" _hash)
    string(APPEND _digest_input "${_file} ${_hash}\n")
    if(_file IN_LIST _fetched_later)
        string(APPEND _later "  './${_file}',\n")
    else()
        string(APPEND _precache "  './${_file}',\n")
    endif()
endforeach()
set(BINWHIRL_FETCHED_LATER "${_later}")
string(SHA256 _version "${_digest_input}")
string(SUBSTRING "${_version}" 0 16 BINWHIRL_CACHE_VERSION)
# The page itself is also asked for as the folder ("./"), the address an installed app starts at.
set(BINWHIRL_PRECACHE "  './',\n${_precache}")
configure_file("${PAGE_DIR}/sw.js.in" "${SITE_DIR}/sw.js" @ONLY)
