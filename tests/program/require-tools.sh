# Sourced by the checks. require_tools PACKAGES TOOL...: ends the check as skipped (77) when one
# of the tools is not installed, naming the Debian packages that bring them.
require_tools() {
    local packages=$1 tool
    shift
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "$tool is not installed (packages $packages): skipped"
            exit 77
        fi
    done
}
