# Installs what the game needs to build and run, then configures and builds one preset.
# Sourced by ./play and ./check with PRESET set.

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

missing_packages() {
    local missing=()
    while read -r pkg; do
        [[ -z "$pkg" || "$pkg" == \#* ]] && continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing+=("$pkg")
    done <"$here/debian-packages.txt"
    echo "${missing[@]}"
}

install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "This system has no apt; install the equivalents of these Debian 12 packages yourself:" >&2
        grep -v '^#' "$here/debian-packages.txt" | tr '\n' ' ' >&2
        echo >&2
        for tool in cmake ninja g++ pkg-config; do
            command -v "$tool" >/dev/null || echo "missing: $tool" >&2
        done
        return 0
    fi
    local missing
    missing="$(missing_packages)"
    [[ -z "$missing" ]] && return 0
    echo "Installing: $missing"
    local sudo=()
    [[ "$(id -u)" -ne 0 ]] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq $missing
}

build_preset() {
    local preset="$1"
    cmake --preset "$preset" -S "$here" >/dev/null
    cmake --build --preset "$preset" -j "${NEST_JOBS:-$(nproc)}"
}
