# Shared by ./play and ./check, which set `root` to the project's folder.

# Installs what packages.txt lists and this machine lacks.
install_packages() {
    local wanted missing sudo=()
    wanted=$(grep -vE '^\s*(#|$)' "$root/packages.txt" | sort)
    missing=$(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    [ -n "$missing" ] || return 0
    echo "Installing missing packages:" $missing
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$root/$2
    shift 2
    [ -f "$folder/build.ninja" ] || cmake -S "$root" --preset "$preset"
    ninja -C "$folder" -j "${VORNA_JOBS:-$(nproc)}" "$@"
}
