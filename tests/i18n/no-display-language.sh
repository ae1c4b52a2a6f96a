#!/usr/bin/env bash
# The line the program prints when it finds no display comes in the player's language, and in the
# C locale exactly as it always read.
# Usage: no-display-language.sh <program>
set -euo pipefail
program=$(realpath "${1:?program path}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# Prints the program's standard error when it starts without a display in the given environment.
refusal() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u LC_ALL -u LC_MESSAGES -u LANGUAGE \
    SDL_AUDIODRIVER=dummy HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$@" \
    timeout 20 "$program" 2>&1 >/dev/null || true
}

failures=0
expect() {
  local wanted=$1
  shift
  local got
  got=$(refusal "$@")
  if [ "$got" = "$wanted" ]; then
    echo "OK: $* -> $got"
  else
    echo "FAIL: $*: wanted '$wanted', got '$got'" >&2
    failures=$((failures + 1))
  fi
}

english="tilebloom: cannot open a display; Tilebloom needs a graphical desktop."
expect "$english" LANG=C
expect "$english" LANG=C LANGUAGE=de
expect "tilebloom: Bildschirm kann nicht geöffnet werden; Tilebloom braucht eine grafische Oberfläche." LANG=de_DE.UTF-8
expect "tilebloom: impossible d'ouvrir un écran ; Tilebloom a besoin d'un bureau graphique." LANG=fr_FR.UTF-8
expect "tilebloom: não foi possível abrir uma tela; o Tilebloom precisa de um ambiente gráfico." \
  LANG=de_DE.UTF-8 LANGUAGE=pt_BR
expect "$english" LANG=de_DE.UTF-8 LANGUAGE=sv
[ "$failures" -eq 0 ]
