# bash completion for vantrel-batch. The options are read from its --help and the symbologies from its
# --list-symbologies, so that the completion never falls behind the program.

_vantrel_batch_symbologies() {
    local IFS=$'\n' name
    local -a names
    names=($(vantrel-batch --list-symbologies 2>/dev/null | cut -f2 | sed 's/ (.*//'))
    for name in "${names[@]}"; do
        [[ "${name,,}" == "${1,,}"* ]] && printf '%q\n' "$name"
    done
}

# The sheets' names, "Brand Part", read from the program's --list-sheets.
_vantrel_batch_sheets() {
    local IFS=$'\n' name
    local -a names
    names=($(vantrel-batch --list-sheets 2>/dev/null | cut -f1))
    for name in "${names[@]}"; do
        [[ "${name,,}" == "${1,,}"* ]] && printf '%q\n' "$name"
    done
}

_vantrel_batch() {
    local cur prev words cword
    _init_completion || return

    case "$prev" in
        -s | --symbology | --list-options)
            local IFS=$'\n'
            COMPREPLY=($(_vantrel_batch_symbologies "$cur"))
            return ;;
        -f | --format) COMPREPLY=($(compgen -W "bmp jpg png gif tif emf svg eps pdf zpl" -- "$cur")); return ;;
        --label) _filedir vlabel; return ;;
        --sheet)
            local IFS=$'\n'
            COMPREPLY=($(_vantrel_batch_sheets "$cur"))
            return ;;
        --zpl-text) COMPREPLY=($(compgen -W "font graphics" -- "$cur")); return ;;
        --png) COMPREPLY=($(compgen -W "truecolour indexed" -- "$cur")); return ;;
        --delimiter) COMPREPLY=($(compgen -W "comma semicolon tab" -- "$cur")); return ;;
        --border) COMPREPLY=($(compgen -W "none bind box" -- "$cur")); return ;;
        --rotate) COMPREPLY=($(compgen -W "0 90 180 270" -- "$cur")); return ;;
        --names) COMPREPLY=($(compgen -W "number data column template" -- "$cur")); return ;;
        --shard) COMPREPLY=($(compgen -W "slurm 0/2 1/2" -- "$cur")); return ;;
        --eci) COMPREPLY=($(compgen -W "ISO-8859-1 UTF-8 UTF-16BE Shift_JIS Windows-1252 GB18030 binary" -- "$cur")); return ;;
        --composite-type) COMPREPLY=($(compgen -W "a b c auto" -- "$cur")); return ;;
        --check-digit) COMPREPLY=($(compgen -W "none mod10 mod11 mod16 mod43" -- "$cur")); return ;;
        -o | --out) _filedir -d; return ;;
        -r | --report | --resume) _filedir csv; return ;;
        -j | --jobs | --height | --whitespace | --vwhitespace | --border-width | --foreground | --background | --scale | --dpi | \
            --module-mm | --template | --data | --data-column | --composite-column | --name-column | --printer | --ecc | --size | --mask | --columns | --rows | \
            --security | --addon-gap | --mode | --primary | --composite | --structured-append | --dot-size)
            return ;;
    esac

    if [[ "$cur" == -* ]]; then
        COMPREPLY=($(compgen -W "$(vantrel-batch --help 2>/dev/null | grep -oE -- '(^|[ ,])--?[a-zA-Z][a-z-]*' | tr -d ' ,')" -- "$cur"))
        return
    fi
    _filedir
}
complete -F _vantrel_batch vantrel-batch
