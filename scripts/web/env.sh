# Shared by the browser-build scripts: Debian's emscripten finds its JavaScript modules through
# NODE_PATH, and apt needs root.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}
