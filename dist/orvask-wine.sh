#!/bin/bash
# orvask-wine.sh: starts the overlay (ORVASK_U.exe, from this script's folder)
# inside the Wine prefix the game runs in. Under Wine only programs of one
# prefix see each other's windows and memory, so the overlay must share the
# game's prefix (and, for Proton, the same wine build, or the prefix's
# wineserver refuses it).
set -u
unset CDPATH

me=orvask-wine.sh
here=$(cd -- "$(dirname -- "${BASH_SOURCE[0]}")" && pwd)

usage() {
  cat <<'EOF'
Usage: orvask-wine.sh --prefix DIR [--check | --snapshot]
       orvask-wine.sh --proton APPID [--steam-root DIR]... [--check | --snapshot]

Starts ORVASK_U.exe (from this script's folder) in the game's Wine prefix.

  --prefix DIR       the game's Wine prefix (a folder holding system.reg);
                     runs the `wine` on PATH
  --proton APPID     the game's Steam app id (digits only); finds
                     steamapps/compatdata/APPID/pfx in the Steam libraries and
                     runs that Proton's own wine when it can be found
  --steam-root DIR   one more Steam folder to search (may be repeated); also
                     searched: ~/.steam/steam, ~/.local/share/Steam,
                     ~/.var/app/com.valvesoftware.Steam/.local/share/Steam and
                     the libraries listed in their steamapps/libraryfolders.vdf
  --check            run `orvask-calc.exe decode --live` in that prefix
                     instead of the overlay and pass its exit code on: does
                     the overlay see the game from there?
  --snapshot         run `orvask-calc.exe decode --live --save FILE` there:
                     saves what the overlay reads from the game in a new
                     snapshot-YYYYMMDD-HHMMSS.image in this script's folder,
                     for a report of a wrong figure
  --help             this text

Exit codes: 2 for bad arguments, a missing prefix or a missing program;
otherwise the started program's own exit code.
EOF
}

fail() {
  echo "$me: $*" >&2
  exit 2
}

# Prints the library folders a Steam folder knows: itself and every "path"
# line of its libraryfolders.vdf, taken as a plain string.
libraries_of() {
  local root=$1 line
  printf '%s\n' "$root"
  local vdf="$root/steamapps/libraryfolders.vdf"
  [ -f "$vdf" ] || return 0
  local pattern='^[[:space:]]*"path"[[:space:]]+"([^"]*)"[[:space:]]*$'
  while IFS= read -r line || [ -n "$line" ]; do
    line=${line%$'\r'}
    [[ $line =~ $pattern ]] && [[ ${BASH_REMATCH[1]} == /* ]] && printf '%s\n' "${BASH_REMATCH[1]}"
  done <"$vdf"
}

# Prints the first compatdata/APPID folder whose pfx is a Wine prefix.
find_compatdata() {
  local appid=$1 root library
  shift
  for root in "$@"; do
    [ -d "$root" ] || continue
    while IFS= read -r library; do
      if [ -f "$library/steamapps/compatdata/$appid/pfx/system.reg" ]; then
        printf '%s\n' "$library/steamapps/compatdata/$appid"
        return 0
      fi
    done < <(libraries_of "$root")
  done
  return 1
}

# Prints the Proton wine named by compatdata's config_info: its lines are
# paths inside the Proton folder (…/Proton X/files/… or …/dist/…).
proton_wine() {
  local info="$1/config_info" line folder wine
  [ -f "$info" ] || return 1
  while IFS= read -r line || [ -n "$line" ]; do
    [[ $line =~ ^(/.*)/(files|dist)(/|$) ]] || continue
    folder=${BASH_REMATCH[1]}
    for wine in "$folder/files/bin/wine" "$folder/dist/bin/wine"; do
      if [ -f "$wine" ] && [ -x "$wine" ]; then
        printf '%s\n' "$wine"
        return 0
      fi
    done
  done <"$info"
  return 1
}

prefix="" appid="" check=0 snapshot=0 have_prefix=0 have_proton=0
roots=()
while [ $# -gt 0 ]; do
  case $1 in
    --prefix | --proton | --steam-root)
      [ $# -ge 2 ] || fail "$1 needs a value (see --help)"
      case $1 in
        --prefix) prefix=$2; have_prefix=1 ;;
        --proton) appid=$2; have_proton=1 ;;
        --steam-root) roots+=("$2") ;;
      esac
      shift 2 ;;
    --check) check=1; shift ;;
    --snapshot) snapshot=1; shift ;;
    -h | --help) usage; exit 0 ;;
    *) fail "unknown argument: $1 (see --help)" ;;
  esac
done

if [ $((have_prefix + have_proton)) -ne 1 ]; then
  fail "give exactly one of --prefix DIR and --proton APPID (see --help)"
fi
if [ $have_proton = 1 ] && ! [[ $appid =~ ^[0-9]{1,10}$ ]]; then
  fail "a Steam app id is digits only: $appid"
fi
[ $((check + snapshot)) -le 1 ] || fail "give at most one of --check and --snapshot"

if [ $check = 1 ]; then
  program="$here/orvask-calc.exe"
  args=(decode --live)
elif [ $snapshot = 1 ]; then
  # A name relative to the script's folder, which Wine gives the program as
  # its current folder: no host path has to become a Windows one.
  program="$here/orvask-calc.exe"
  snapshot_name="snapshot-$(date +%Y%m%d-%H%M%S).image"
  args=(decode --live --save "$snapshot_name")
else
  program="$here/ORVASK_U.exe"
  args=()
fi
[ -f "$program" ] || fail "$(basename -- "$program") is missing beside this script ($here)"

wine=""
if [ $have_prefix = 1 ]; then
  [ -d "$prefix" ] || fail "no such prefix folder: $prefix"
  [ -f "$prefix/system.reg" ] || fail "not a Wine prefix (no system.reg): $prefix"
else
  roots+=("$HOME/.steam/steam" "$HOME/.local/share/Steam" "$HOME/.var/app/com.valvesoftware.Steam/.local/share/Steam")
  compatdata=$(find_compatdata "$appid" "${roots[@]}") ||
    fail "no Proton prefix steamapps/compatdata/$appid/pfx in the Steam libraries; start the game once with Proton, or give --steam-root DIR"
  prefix="$compatdata/pfx"
  wine=$(proton_wine "$compatdata") || wine=""
fi

if [ -z "$wine" ]; then
  wine=$(command -v wine) || fail "no wine on PATH"
fi

# Wine wants an absolute prefix path.
prefix=$(cd -- "$prefix" && pwd) || fail "cannot enter the prefix folder: $prefix"
echo "$me: running $(basename -- "$program") in $prefix with $wine" >&2
export WINEPREFIX="$prefix"
export WINEDEBUG="${WINEDEBUG:--all}"
if [ $snapshot = 0 ]; then
  exec "$wine" "$program" "${args[@]}"
fi
cd -- "$here" || fail "cannot enter this script's folder: $here"
"$wine" "$program" "${args[@]}"
result=$?
if [ -f "$here/$snapshot_name" ]; then
  echo "$me: snapshot saved to $here/$snapshot_name; send it with a note of the figure that looks wrong" >&2
else
  echo "$me: no snapshot saved" >&2
fi
exit $result
