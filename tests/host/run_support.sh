# What the scripts that run the emberfox executable share, sourced at their start:
# the executable from the first argument, a work folder removed at the end, a data
# folder name in it, and `fail`, which says why and exits 1.
set -u
emberfox=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data"
fail() { echo "FAIL: $*"; exit 1; }
