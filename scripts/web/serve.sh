#!/usr/bin/env bash
# Builds the web version and serves it for a browser: on this machine by default, at
# http://127.0.0.1:8080/, or with --lan on every address of this machine, for a phone on the same
# local network. Stop it with Ctrl-C.
#
# Usage: scripts/web/serve.sh [--lan] [--port N]
set -euo pipefail
cd "$(dirname "$0")/../.."
bind=127.0.0.1
port=8080
while [ $# -gt 0 ]; do
  case "$1" in
    --lan) bind=0.0.0.0 ;;
    --port) port="$2"; shift ;;
    *) echo "usage: scripts/web/serve.sh [--lan] [--port N]" >&2; exit 2 ;;
  esac
  shift
done
bash scripts/web/build.sh
echo "web: serving build/web/bin at http://$([ "$bind" = 0.0.0.0 ] && echo "<this machine's address>" || echo "$bind"):$port/"
exec python3 -m http.server "$port" --bind "$bind" --directory build/web/bin
