# Shared by the browser-build scripts: Debian's emscripten and node, and root for apt.
# Debian's emscripten finds its JavaScript modules through NODE_PATH.
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs}
# Node 20's built-in fetch confuses the code emscripten 3.1.6 generates.
export NODE_OPTIONS="${NODE_OPTIONS:+$NODE_OPTIONS }--no-experimental-fetch"

as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  else
    sudo "$@"
  fi
}
