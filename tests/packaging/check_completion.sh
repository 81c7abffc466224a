#!/usr/bin/env bash
# Shell completion for vantrel-batch as a user meets it: bash-completion's own functions drive the bash
# completion against the built program, and both completion files offer every option --help lists.
# usage: check_completion.sh SOURCE_DIR PROGRAM_DIR
set -uo pipefail

SOURCE="$1"
export PATH="$2:$PATH"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

bash_file="$SOURCE/packaging/completion/vantrel-batch.bash"
zsh_file="$SOURCE/packaging/completion/_vantrel-batch"

# complete WORDS...: what the bash completion offers for the last word, one entry a line.
complete_words() {
  bash -c '
    source /usr/share/bash-completion/bash_completion
    source "$0"
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_POINT=${#COMP_LINE}
    _vantrel_batch
    printf "%s\n" "${COMPREPLY[@]}"' "$bash_file" vantrel-batch "$@"
}

options=$(vantrel-batch --help | grep -oE -- '--[a-z][a-z-]*' | sort -u)
[ -n "$options" ] || fail "vantrel-batch --help lists no options"
offered=$(complete_words --)
for option in $options; do
  grep -qxF -- "$option" <<< "$offered" || fail "bash does not offer $option"
  grep -qF -- "'$option" "$zsh_file" || grep -qF -- ",$option" "$zsh_file" || grep -qF -- "$option=" "$zsh_file" ||
    grep -qF -- "$option[" "$zsh_file" || fail "zsh does not offer $option"
done
grep -qxF -- "-s" <<< "$(complete_words -)" || fail "bash does not offer the short -s"

# Values where the option takes a known set, and symbology names quoted for the shell.
[ "$(complete_words --format s)" = "svg" ] || fail "--format s does not complete to svg"
[ "$(complete_words --border b)" = "$(printf 'bind\nbox')" ] || fail "--border b does not offer bind and box"
symbologies=$(complete_words -s "code 12")
[ "$symbologies" = "$(printf '%s\n' 'Code\ 128' 'Code\ 128\ Subset\ B')" ] || fail "-s 'code 12' offers: $symbologies"
grep -qxF 'QR\ Code' <<< "$(complete_words --symbology Q)" || fail "--symbology Q does not offer QR Code"

zsh -n "$zsh_file" || fail "the zsh completion does not parse"

[ "$failures" -eq 0 ] || { echo "$failures checks failed" >&2; exit 1; }
echo "bash and zsh complete every option of vantrel-batch --help"
