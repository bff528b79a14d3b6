# Sourced by ./play and ./check: the Debian packages that they need, and a way to get the missing ones.

play_packages=(
    ccache cmake g++ mold ninja-build pkg-config protobuf-compiler fonts-lxgw-wenkai ca-certificates
    libasio-dev libcli11-dev libcpp-httplib-dev libcurl4-openssl-dev libfmt-dev libprotobuf-dev libpugixml-dev
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libsodium-dev libspdlog-dev libsqlite3-dev
    nlohmann-json3-dev libbenchmark-dev libgmock-dev libgtest-dev
)
check_packages=("${play_packages[@]}" clang-format xauth xdotool xvfb)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "Not a Debian system: make sure that you have the equivalents of: $*" >&2
        return
    fi
    local package missing=() elevate=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || elevate=(sudo)
    "${elevate[@]}" apt-get update -qq
    "${elevate[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
