# Shared by ./play, ./check and the scripts: installs what is missing and builds. Sourced with $root set to the project
# folder. While they run, installing and building name themselves in $run_step, which a script that sourced
# arguments.sh reports should they fail.

# The lists to install from: packages.txt, and those that a developer's script adds (set_up dev-packages.txt).
package_lists=(packages.txt)

wanted_packages() {
    local list
    for list in "${package_lists[@]}"; do grep -v '^\s*\(#\|$\)' "$root/scripts/$list"; done
}

missing_packages() {
    local wanted installed package
    wanted=$(wanted_packages)
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p' | xargs)
    for package in $wanted; do
        # Node.js often comes from elsewhere than Debian, and then brings its own npm.
        if [ "$package" = npm ] && command -v npm >/dev/null; then continue; fi
        [[ " $installed " == *" $package "* ]] || echo "$package"
    done
}

install_packages() {
    if ! command -v apt-get >/dev/null; then
        if [ ! -e "$root/build/build.ninja" ]; then
            echo "There is no apt here. Install your system's equivalents of these Debian packages:" >&2
            wanted_packages | xargs | fold -s >&2
        fi
        return
    fi
    local missing sudo=()
    missing=$(missing_packages | xargs)
    [ -n "$missing" ] || return 0
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Some Debian packages are missing, and there is no sudo to install them. As root, run:" >&2
            echo "  apt-get update && apt-get install --no-install-recommends $missing" >&2
            exit 1
        fi
        sudo=(sudo)
    fi
    echo "Installing: $missing"
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

install_npm_sources() {
    local stamp="$root/node_modules/.installed-lock.json"
    cmp -s "$root/package-lock.json" "$stamp" && return
    (cd "$root" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
    cp "$root/package-lock.json" "$stamp"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    run_step="building $folder"
    [ -e "$root/$folder/build.ninja" ] || cmake -S "$root" --preset "$preset"
    cmake --build "$root/$folder" ${1:+--target "$@"}
    run_step=""
}

# set_up [LIST...]: installs what is missing from packages.txt and the given lists, and the npm sources.
set_up() {
    package_lists+=("$@")
    run_step="installing what is missing"
    install_packages
    install_npm_sources
    run_step=""
}
