# bash completion for quindles-decoder-cli
_quindles_decoder_cli()
{
    local cur prev words cword
    _init_completion || return

    local commands="encode decode find-key generate-key count-letters --help --version"
    if ((cword == 1)); then
        COMPREPLY=($(compgen -W "$commands" -- "$cur"))
        return
    fi

    case $prev in
        --key | --max-length | --count | --crib | --threads | --start-letter)
            return
            ;;
        --key-file | -o | --output)
            _filedir
            return
            ;;
    esac

    local options
    case ${words[1]} in
        encode | decode) options="--key --key-file -o --output --threads --start-letter --help" ;;
        count-letters) options="--threads --help" ;;
        find-key) options="--max-length --count --json --crib --help" ;;
        generate-key) options="--single --multi --help" ;;
        *) return ;;
    esac
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    elif [[ ${words[1]} != generate-key ]]; then
        _filedir
    fi
} &&
    complete -F _quindles_decoder_cli quindles-decoder-cli
